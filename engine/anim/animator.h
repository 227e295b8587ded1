#pragma once
// A state machine without bones: named parameters (bools, floats, triggers), a current state
// that code plays by name, and an optional table of transitions from scene data. The renderer
// may pose a simple model by the current state; game code relies only on parameters and
// states.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator_transition.h"
#include "engine/anim/root_motion.h"
#include "engine/core/component.h"

namespace engine {

class Animator final : public Behaviour {
public:
    // The state before anything is played.
    std::string defaultState;
    // Checked in order once per frame, after the frame hooks and routines (see onLateFrame).
    std::vector<AnimatorTransition> transitions;
    // Root motion: the clips blended by the float parameter `rootMotionParameter`. With no clips
    // the animator never moves its object. With clips, each late frame computes the root position
    // and rotation; a RootMotionReceiver on the object then decides what moves, else the animator
    // moves the object itself when `applyRootMotion` is on.
    std::string rootMotionParameter;
    std::vector<RootMotionClip> rootMotionClips;
    bool applyRootMotion = true;

    // Parameters exist from their first set; an unknown one reads false / 0. They can be set
    // and read while the animator is switched off.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // A trigger stays set until a transition that waits for it fires, consumeTrigger takes it,
    // or resetTrigger clears it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    // True (and clears it) when the trigger was set.
    bool consumeTrigger(std::string_view name);

    // Enters the state at once, whether or not the animator is switched on.
    void play(std::string_view stateName);
    // The last state played or entered by a transition, else `defaultState`.
    const std::string& currentState() const;

    // Fires the first transition whose source and condition hold, at most one per frame, then
    // computes and hands over the frame's root motion.
    void onLateFrame() override;

    // The root motion of the last late frame: where the animation puts the object, and its world
    // velocity. Before any root motion they are the object's own placement and zero.
    glm::vec3 rootPosition() const { return rootPosition_; }
    glm::quat rootRotation() const { return rootRotation_; }
    glm::vec3 velocity() const { return velocity_; }

private:
    bool holds(const AnimatorTransition& transition);
    void fireTransition();
    void computeRootMotion();

    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> triggers_;
    std::string state_;
    bool statePlayed_ = false;
    glm::vec3 rootPosition_{0.f};
    glm::quat rootRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 velocity_{0.f};
};

} // namespace engine
