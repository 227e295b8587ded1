/*
 * Stores named parameters and a current state, and once per late frame turns them into at most one
 * state change and a root motion. Setters only record values; the transition table reads them
 * later and enters states through the same play call that game code uses. Root motion comes second
 * and is kept in members, so receivers can read it before anything moves.
 */
#include "engine/anim/animator.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

// The map compares string views directly, so a std::string is built only on a name's first set.
void Animator::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end())
        bools_.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.f;
}

void Animator::setTrigger(std::string_view name) {
    if (!triggers_.contains(name)) triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::isTriggerSet(std::string_view name) const { return triggers_.contains(name); }

bool Animator::consumeTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) return false;
    triggers_.erase(it);
    return true;
}

void Animator::play(std::string_view stateName) {
    state_ = stateName;
    statePlayed_ = true;
}

// A flag rather than an empty-string test decides, so playing "" counts as a state and does not
// fall back to the default.
const std::string& Animator::currentState() const { return statePlayed_ ? state_ : defaultState; }

// Not a pure test: the Trigger case clears the trigger when it succeeds.
bool Animator::holds(const AnimatorTransition& transition) {
    switch (transition.when) {
    case AnimatorTransition::When::True: return getBool(transition.parameter);
    case AnimatorTransition::When::False: return !getBool(transition.parameter);
    case AnimatorTransition::When::Trigger: return consumeTrigger(transition.parameter);
    }
    return false;
}

void Animator::onLateFrame() {
    fireTransition();
    computeRootMotion();
}

void Animator::fireTransition() {
    const std::string& current = currentState();
    for (const AnimatorTransition& transition : transitions) {
        // A row from any state does not re-enter the state it leads to, so a bool that stays
        // on does not restart it every frame (and a trigger waits for another state).
        bool fromHere = transition.leavesAnyState() ? current != transition.to : current == transition.from;
        // The source is tested first because holds may consume a trigger, which a row that cannot
        // fire must leave set.
        if (fromHere && holds(transition)) {
            play(transition.to);
            // `current` may refer to the string play has just overwritten, so the loop must not go
            // on.
            return;
        }
    }
}

void Animator::computeRootMotion() {
    Transform& placement = transform();
    rootPosition_ = placement.position();
    rootRotation_ = placement.rotation();
    velocity_ = glm::vec3(0.f);
    if (rootMotionClips.empty()) return;
    const float dt = Time::deltaTime();
    const RootMotionClip motion = blendRootMotion(rootMotionClips, getFloat(rootMotionParameter));
    // Clip velocity is relative to the object; the rotation from before this frame's turn brings
    // it into world space.
    velocity_ = rootRotation_ * motion.velocity;
    rootPosition_ += velocity_ * dt;
    // The turn rate is in degrees per second: 90 over 0.02 s turns 1.8 degrees. Multiplying on the
    // left turns about the world's vertical axis.
    const glm::quat turn = glm::angleAxis(glm::radians(motion.turnRate * dt), glm::vec3(0.f, 1.f, 0.f));
    rootRotation_ = glm::normalize(turn * rootRotation_);

    bool received = false;
    for (RootMotionReceiver* receiver : sceneObject().getComponents<RootMotionReceiver>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(receiver);
        // A receiver that is not a Behaviour has no enabled state and is always called.
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        received = true;
        receiver->onAnimatorMove();
    }
    if (received || !applyRootMotion) return;
    placement.setPosition(rootPosition_);
    placement.setRotation(rootRotation_);
}

} // namespace engine
