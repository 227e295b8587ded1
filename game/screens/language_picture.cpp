/*
 * Chooses between two sprites once, at start, from the language GameSet reports; a later language
 * change leaves this picture as it is.
 */
#include "game/screens/language_picture.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "game/data/game_set.h"

namespace game {

void LangIma::onStart() {
    image = sceneObject().getComponent<engine::Image>();
    const Lan language = GameSet::instance().GetLan();
    engine::Image* picture = image.get();
    if (!picture) return;
    // Any language other than EN falls to CNIma.
    picture->sprite = language == Lan::EN ? ENIma : CNIma;
    picture->setNativeSize();
}

} // namespace game

using game::LangIma;
HF_COMPONENT(LangIma, image, CNIma, ENIma)
