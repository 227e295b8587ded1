/*
 * Turns a getter, a setter and an end value into a running tween. The getter is called once, at
 * creation; from then on the tween system calls a stored closure with the eased progress, which
 * blends start and end and hands the result to the setter. Overloads of the distance and blend
 * helpers for each kind of value let a single template serve them all.
 */
#include "engine/tween/value_tweens.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

namespace {

float distanceBetween(float a, float b) { return std::abs(b - a); }
// Widened to 64 bits first: from -2000000000 to 2000000000 the difference is 4000000000, which an
// int cannot hold.
float distanceBetween(int a, int b) { return float(std::llabs(std::int64_t(b) - std::int64_t(a))); }
template <glm::length_t N>
float distanceBetween(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::distance(a, b);
}

float blend(float a, float b, float p) { return a + (b - a) * p; }
int blend(int a, int b, float p) {
    // From 0 to 10 at p = 0.27 the real value 2.7 becomes 3, where a plain cast would give 2.
    return int(std::llround(double(a) + double(std::int64_t(b) - std::int64_t(a)) * double(p)));
}
template <glm::length_t N>
glm::vec<N, float> blend(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float p) {
    return a + (b - a) * p;
}

} // namespace

template <class T>
Tween to(Object* target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, const Options& options) {
    static_assert(kTweenableValue<T>, "tweens animate float, int, vec2, vec3 or vec4 values");
    const T start = get();
    auto apply = [set = std::move(set), start, end](float p) { set(blend(start, end, p)); };
    return world().system<TweenSystem>().start(target, distanceBetween(start, end), std::move(apply), options);
}

// The template's body is visible only here, so a type added to kTweenableValue also needs an
// instantiation in this list, or its callers fail to link.
template Tween to<float>(Object*, std::function<float()>, std::function<void(float)>, float, const Options&);
template Tween to<int>(Object*, std::function<int()>, std::function<void(int)>, int, const Options&);
template Tween to<glm::vec2>(Object*, std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                             const Options&);
template Tween to<glm::vec3>(Object*, std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                             const Options&);
template Tween to<glm::vec4>(Object*, std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                             const Options&);

Tween fade(Object* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
           const Options& options) {
    return to<float>(target, std::move(getAlpha), std::move(setAlpha), endAlpha, options);
}

} // namespace engine::tween
