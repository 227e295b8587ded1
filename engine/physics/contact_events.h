#pragma once
// Finds the collider pairs that began to touch in a step and tells their behaviours.
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <compare>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision.h"

namespace engine {
class Collider;
}

namespace engine::detail {

struct ColliderProxy;

class ContactEvents {
public:
    // Reads Bullet's contact manifolds after a step and queues an event for every pair that
    // touches now and did not at the last step.
    void collect(btCollisionDispatcher& dispatcher);
    // Runs the queued hooks; events whose colliders left the world meanwhile are dropped.
    void deliver();
    // A collider left the world: forget its pairs, so that it reports again when it is back.
    void forget(std::uint64_t colliderIndex);

private:
    // Creation indices, smaller first, and the kind of the pair: a collider that turns into a
    // trigger while touching enters anew.
    struct PairKey {
        std::uint64_t first = 0, second = 0;
        bool trigger = false;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Point {
        glm::vec3 onFirst{0.f}, onSecond{0.f};
        glm::vec3 normalTowardsFirst{0.f};
        float separation = 0;
    };
    struct Touch {
        ColliderProxy* first = nullptr;
        ColliderProxy* second = nullptr;
        std::vector<Point> points;
    };
    struct Event {
        bool trigger = false;
        Ref<Collider> first, second;
        std::vector<Point> points;
        glm::vec3 firstVelocity{0.f}, secondVelocity{0.f};
    };

    std::set<PairKey> touching_; // pairs touching at the last step
    std::vector<Event> pending_;
};

} // namespace engine::detail
