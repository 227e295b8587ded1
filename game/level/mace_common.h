#pragma once
// What the two maces share: the texture that scrolls on them all the time, and the kill of any
// character or monster that enters their trigger, moving or not.
#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/colliders.h"
#include "engine/render_scene/material.h"

namespace game::mace_parts {

// Advances the scroll offset by one physics step and gives it to the material.
void ScrollTexture(engine::Material* material, glm::vec2& offset);
// The material's current offset of the scrolled texture ((0, 0) without a material).
glm::vec2 TextureOffset(const engine::Material* material);
// Kills what entered when it is a character or a monster, whether or not it is dead already.
void StrikeOnEntry(engine::Collider& other);

} // namespace game::mace_parts
