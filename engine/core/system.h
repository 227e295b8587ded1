#pragma once
// A platform module that takes part in the frame loop (physics, tweens, input, rendering, ...).
// Systems run in ascending `order` within each phase.
namespace engine {

class System {
public:
    virtual ~System() = default;
    virtual int order() const { return 0; }
    virtual void onInput() {}
    // After every behaviour's onPhysicsStep of this fixed step.
    virtual void onPhysicsStep(float /*fixedDelta*/) {}
    // After all systems stepped: deliver contact and trigger hooks.
    virtual void onPhysicsEvents() {}
    // After the frame hooks and routines (tweens advance here).
    virtual void onFrame(float /*deltaTime*/) {}
    virtual void onLateFrame() {}
    // After end-of-frame destruction.
    virtual void onRender() {}
};

} // namespace engine
