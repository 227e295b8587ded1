/*
 * Kills on contact and breaks on request, two paths that share no state.
 */
#include "game/hazards/spikes.h"

#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "game/level/kill_protocol.h"
#include "game/level/player.h"
#include "game/texts.h"

namespace game {

void Ci::onContactEnter(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.sceneObject;
    // The character tag alone is not enough: the Player component sets the hero apart from others
    // with that tag.
    if (!other || !other->compareTag(texts::kTagCharacter) || !other->getComponent<Player>()) return;
    if (!IsMarkedDead(*other)) Kill(*other);
}

void Ci::Break() {
    if (NowObj) NowObj->setActive(false);
    if (BreakEff) BreakEff->play();
    // The delay leaves the break effect time to show before the object goes.
    engine::world().destroy(sceneObject(), kDestroySeconds);
}

HF_COMPONENT(Ci, BreakEff, NowObj)
HF_OPERATIONS(Ci, Break)

} // namespace game
