/*
 * Compares the state of the nearest animator with the posed flag in each late frame and touches
 * the transform only when they differ, so the rest pose is captured on entry and restored on exit.
 */
#include "engine/anim/state_pose.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {

Animator* StatePose::Driving() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* animator = t->sceneObject().getComponent<Animator>()) return animator;
    return nullptr;
}

void StatePose::onLateFrame() {
    const Animator* animator = Driving();
    // With no animator above, this is false, so a posed object goes back to rest.
    const bool inState = animator && animator->currentState() == state;
    if (inState == posed_) return;
    Transform& t = transform();
    if (inState) {
        restRotation_ = t.localRotation;
        restPosition_ = t.localPosition;
        t.localRotation = quatFromEuler(euler);
        t.localPosition = restPosition_ + shift;
    } else {
        t.localRotation = restRotation_;
        t.localPosition = restPosition_;
    }
    posed_ = inState;
}

} // namespace engine
