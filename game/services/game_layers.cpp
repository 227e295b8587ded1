#include "game/services/game_layers.h"

#include <string>

#include "engine/physics/layers.h"
#include "game/texts.h"

namespace game {

void NameGameLayers() {
    // Layer 0 is the engine's "Default"; the game's own layers start at 8.
    engine::Layers::setName(8, std::string(texts::kKnifeLayer));
    engine::Layers::setName(9, std::string(texts::kPreviewLayer));
}

} // namespace game
