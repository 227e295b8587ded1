/*
 * Scrolls the texture in step with physics and hands entering characters and monsters to the kill
 * protocol. The caller owns the offset and must pass the same variable each step.
 */
#include "game/level/mace_common.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/level/kill_protocol.h"
#include "game/texts.h"

namespace game::mace_parts {

namespace {
constexpr float kScrollPerSecond = 5.f;
}

void ScrollTexture(engine::Material* material, glm::vec2& offset) {
    // With a 0.02 s step the offset grows by 0.1. It advances even without a material.
    offset.y += kScrollPerSecond * engine::Time::fixedDeltaTime();
    if (material) material->setTextureOffset(texts::kMaceScrollTexture, offset);
}

glm::vec2 TextureOffset(const engine::Material* material) {
    return material ? material->textureOffset(texts::kMaceScrollTexture) : glm::vec2(0.f);
}

void StrikeOnEntry(engine::Collider& other) {
    if (other.compareTag(texts::kTagCharacter) || other.compareTag(texts::kTagMonster)) Kill(other.sceneObject());
}

} // namespace game::mace_parts
