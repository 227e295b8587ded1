/*
 * Starts small routines on the runner that wait and then call the function once; the other helpers
 * copy or reparent objects.
 */
#include "game/services/extend_fun.h"

#include <utility>

namespace game {

const engine::WaitSeconds& ExtendFun::WaitFor(float delay) {
    auto found = waitCache.find(delay);
    // The returned reference survives later insertions, since an unordered_map does not move its
    // elements when it rehashes.
    if (found == waitCache.end()) found = waitCache.emplace(delay, engine::WaitSeconds{delay}).first;
    return found->second;
}

void ExtendFun::DelayDoSecond(engine::Behaviour& runner, float delay, std::function<void()> fun) {
    runner.startRoutine(DelayIESecond(delay, std::move(fun)));
}

void ExtendFun::DelayDoFrame(engine::Behaviour& runner, int delay, std::function<void()> fun) {
    runner.startRoutine(DelayIEFrame(delay, std::move(fun)));
}

engine::Routine ExtendFun::DelayIESecond(float delay, std::function<void()> fun) {
    co_await WaitFor(delay);
    if (fun) fun();
}

engine::Routine ExtendFun::DelayIEFrame(int delay, std::function<void()> fun) {
    // With a delay of 2 the routine yields twice and calls on the second resume.
    for (int i = 0; i < delay; ++i) co_await engine::WaitFrame{};
    if (fun) fun();
}

engine::SceneObject& ExtendFun::Clone(const engine::SceneObject& obj) {
    engine::SceneObject& copy = engine::data::clone(obj, obj.transform().parent(), true);
    copy.transform().localScale = obj.transform().localScale;
    return copy;
}

void ExtendFun::SetParent(engine::Transform& tf, engine::Transform* parent, bool init) {
    // This must come before the reset below: keeping the world placement rewrites the local
    // values, which would undo it.
    tf.setParent(parent, true);
    if (!init) return;
    tf.localScale = glm::vec3(1.f);
    tf.localPosition = glm::vec3(0.f);
    tf.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
}

} // namespace game
