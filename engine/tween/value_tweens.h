#pragma once
// Tweens of any value reached through a getter and a setter: floats, ints and vectors.
// The start value is read through the getter when the tween is made.
//
//   engine::Ref<Bar> self(this);
//   tween::to(this, [self] { return self->jinduCount; }, [self](float v) { self->jinduCount = v; }, 0.9f,
//             {.duration = 0.5f}).onComplete([self] { if (self) self->com = true; });
//
// `target` (may be null) is the object the getter and setter reach into: the tween ends
// silently once it is destroyed, so give one whenever the lambdas reach an object. The lambdas
// hold a weak handle to it all the same, so that none of them rests on that rule alone.
#include <functional>
#include <glm/glm.hpp>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

namespace engine::tween {

template <class T>
inline constexpr bool kTweenableValue = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                        std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                        std::is_same_v<T, glm::vec4>;

// Ints are blended as reals and rounded to the nearest whole number.
template <class T>
Tween to(Object* target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, const Options& options = {});

extern template Tween to<float>(Object*, std::function<float()>, std::function<void(float)>, float, const Options&);
extern template Tween to<int>(Object*, std::function<int()>, std::function<void(int)>, int, const Options&);
extern template Tween to<glm::vec2>(Object*, std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                                    const Options&);
extern template Tween to<glm::vec3>(Object*, std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                                    const Options&);
extern template Tween to<glm::vec4>(Object*, std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                                    const Options&);

// Opacity of whatever the getter and setter reach (a canvas group, an image's colour alpha).
Tween fade(Object* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
           const Options& options = {});

} // namespace engine::tween
