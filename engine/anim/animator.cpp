#include "engine/anim/animator.h"

namespace engine {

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

const std::string& Animator::currentState() const { return statePlayed_ ? state_ : defaultState; }

bool Animator::holds(const AnimatorTransition& transition) {
    switch (transition.when) {
    case AnimatorTransition::When::True: return getBool(transition.parameter);
    case AnimatorTransition::When::False: return !getBool(transition.parameter);
    case AnimatorTransition::When::Trigger: return consumeTrigger(transition.parameter);
    }
    return false;
}

void Animator::onLateFrame() {
    const std::string& current = currentState();
    for (const AnimatorTransition& transition : transitions) {
        // A row from any state does not re-enter the state it leads to, so a bool that stays
        // on does not restart it every frame (and a trigger waits for another state).
        bool fromHere = transition.leavesAnyState() ? current != transition.to : current == transition.from;
        if (fromHere && holds(transition)) {
            play(transition.to);
            return;
        }
    }
}

} // namespace engine
