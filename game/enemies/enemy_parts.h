#pragma once
// What the gun cats, melee monsters, the snake and the cannons share: the overlap box of their
// scans, the wall rule of the cats and monsters, the blood spray of a dying creature, the
// knock-away out of the scene and the battle-music bookkeeping of a dying enemy.
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"

namespace game::enemy_parts {

// The colliders overlapping the box, in creation order (none without a physics world).
std::vector<engine::Collider*> Overlap(const glm::vec3& centre, const glm::vec3& halfExtents);

// The wall rule of the gun cats and melee monsters: a wall within `window` in height of `scanY`
// hides every target at least as far from `selfX` as the wall is, on either side. A destroyed
// wall hides nothing.
bool WallHides(const engine::Ref<engine::Transform>& wall, float scanY, float window, float targetX, float selfX);

// A whole number of degrees drawn between two bounds, the first included and the second
// excluded, in whichever order they are given.
int WholeDegrees(int included, int excluded);

// The death spray: the blood effect plays, turned to (r, yaw, roll) with r drawn between the
// bounds, and is turned again with a new r 1 s and 2 s later (delays on `runner`).
void SprayBlood(engine::Behaviour& runner, const engine::Ref<engine::ParticleSystem>& blood, float yaw, float roll,
                int included, int excluded);

// Knocked out of the scene: the knock-away sound, `collider` off, `moved` tweened to `to` and
// `turned` to (-45, 0, 0), both in 0.3 s.
void KnockAway(engine::Transform& moved, engine::Transform& turned, engine::Collider* collider, const glm::vec3& to);

// A dying enemy's part of the battle music: its music note stops, the game manager's enemy
// count drops by one and the manager decides whether the battle music goes on.
void LeaveBattle(const engine::Ref<engine::ParticleSystem>& nowMusic);

} // namespace game::enemy_parts
