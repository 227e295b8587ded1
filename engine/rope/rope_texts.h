/*
 * Holds the rope module's log lines as compile-time string views that end in a space, ready for
 * the caller to append a name. RopeTornEvent copies its line into a std::string first and then
 * adds the object's name and the operation.
 */
#pragma once
// Every fixed text of the rope module: log lines.
#include <string_view>

namespace engine::rope::texts {

inline constexpr std::string_view kNoSolver = "rope: no rope solver on the rope's object or above it: ";
inline constexpr std::string_view kNoCollider = "rope: rope collider has no collider on its object: ";
inline constexpr std::string_view kPoolEmpty = "rope: no pooled particle left to tear the rope: ";
inline constexpr std::string_view kTooManyParticles = "rope: the path needs more particles than one rope may have; no rope is built: ";
inline constexpr std::string_view kEmptyPath = "rope: blueprint path has no control point; the rope has no particles: ";
inline constexpr std::string_view kTornCallFailed = "rope: a torn-rope call has no live target or operation on ";

} // namespace engine::rope::texts
