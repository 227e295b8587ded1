#pragma once
// The physics world: a platform system over a Bullet dynamics world.
//
// Each fixed step (0.02 s) of the frame loop it
//   1. brings Bullet up to date with the scene: new settings and shapes, kinematic bodies and
//      static colliders moved to their transforms, dynamic bodies teleported where code moved them;
//   2. advances the simulation by one step of exactly the fixed time;
//   3. writes dynamic bodies' world position and rotation back to their transforms;
//   4. notes the collider pairs that began to touch, and after every system has stepped
//      (onPhysicsEvents) calls onTriggerEnter / onContactEnter once per new pair.
//
// Event rules: a pair reports a trigger entry when one of its colliders is a trigger and at least
// one of them belongs to a rigid body (kinematic or dynamic); it reports a contact entry when
// neither is a trigger and at least one belongs to a dynamic body. Colliders of one body never
// pair, and layers that the collision matrix keeps apart never pair. Each side hears of it: the
// behaviours of the collider's object and, when the collider sits below its rigid body, those of
// the body's object too. A pair that stops touching and touches again reports again; so does a
// pair whose collider was switched off and on.
//
// Queries see the colliders as they were placed at the last step or syncTransforms(); colliders
// switched on or off since are in or out at once.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Rigidbody;

namespace detail {
struct WorldState;
}

class PhysicsWorld final : public System {
public:
    static constexpr glm::vec3 kDefaultGravity{0.f, -9.81f, 0.f};
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Before other systems of the physics step (rope solvers run after the bodies have moved).
    int order() const override { return -100; }
    void onPhysicsStep(float fixedDelta) override;
    void onPhysicsEvents() override;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);

    // Brings Bullet up to date with the scene now (what each step does first), so queries see
    // transforms moved since the last step.
    void syncTransforms();

    // --- queries; every one takes a layer mask (bit n = layer n) and, by default, counts triggers ---

    // The nearest hit within maxDistance along direction (need not be unit length), if any.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kAllLayers,
                                      bool includeTriggers = true);
    // Every collider the ray meets within maxDistance, one hit each (its nearest), nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kAllLayers,
                                       bool includeTriggers = true);
    // Colliders that overlap or touch the box, in creation order (Collider::creationIndex).
    std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                      std::uint32_t layerMask = Layers::kAllLayers, bool includeTriggers = true);
    // Colliders that overlap or touch the sphere, in creation order.
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = Layers::kAllLayers, bool includeTriggers = true);

    // The colliders in the world, in creation order.
    std::vector<Collider*> colliders() const;

    // Called by the colliders' and bodies' enable and disable hooks.
    void add(Collider& collider);
    void remove(Collider& collider);
    // Builds the collider's shape again now from its fields (a mesh collider given new triangles).
    void refresh(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

private:
    std::unique_ptr<detail::WorldState> state_;
};

} // namespace engine
