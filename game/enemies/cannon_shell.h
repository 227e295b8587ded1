#pragma once
// Marks a cannon's shell template. It has nothing of its own; nothing looks it up.
#include "engine/core/component.h"

namespace game {

class paodan final : public engine::Behaviour {};

} // namespace game
