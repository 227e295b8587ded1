#pragma once
// Clips the drawing and the pointer hits of everything below its object to its object's
// rectangle (a scrolling list's viewport). Masks inside masks clip to where they overlap. The
// mask's own graphics are not clipped by it.
#include "engine/core/component.h"

namespace engine {

class RectMask final : public Behaviour {};

} // namespace engine
