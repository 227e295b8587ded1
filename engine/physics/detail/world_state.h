#pragma once
// Inside of PhysicsWorld: the Bullet world and the records of its colliders and bodies.
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/contact_events.h"
#include "engine/physics/detail/proxies.h"
#include "engine/physics/physics_world.h"

namespace engine::detail {

// Decides which pairs of Bullet objects are considered at all (see physics_world.h for the rules).
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// The collider a contact or hit on `object` stands for; `childIndex` picks the part of a
// compound shape. Null for objects that are not colliders (the query's own shape).
ColliderProxy* colliderOf(const btCollisionObject* object, int childIndex);
// The collider whose shape this is, or null.
ColliderProxy* colliderOfShape(const btCollisionShape* shape);

struct WorldState {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::map<std::uint64_t, std::unique_ptr<ColliderProxy>> colliders; // by creation index
    std::map<std::uint64_t, std::unique_ptr<BodyProxy>> bodies;         // by order of entry
    std::uint64_t nextBodyOrder = 1;
    // Colliders let go by a body that went while their object was being switched off, by
    // creation index: re-read when the world settles if they are still registered then.
    std::vector<std::uint64_t> unplaced;
    ContactEvents events;
    std::uint64_t matrixRevision = 0;
    PhysicsWorld* facade;

    explicit WorldState(PhysicsWorld& facade);
    ~WorldState();

    // Registration from the enable and disable hooks. Static colliders and triggers are in
    // Bullet when they return; a body whose parts changed is marked and rebuilt once, when it
    // is next needed (settle), so that copying an object with many colliders below one body
    // does not rebuild its compound shape after every collider.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    // A collider whose shape data changed (new mesh triangles): rebuilt now, its body when needed.
    void refreshShape(Collider& collider);

    // Places the colliders let go since and rebuilds the bodies marked since (every query,
    // step and velocity or force call does first), in their order of entry.
    void settle();
    // The same for one body, which is about to be read or pushed.
    void settle(BodyProxy& body);

    // Brings every record and Bullet object up to date with the scene.
    void sync();
    // One step: sync, simulate, write back, collect events.
    void step(float dt);

private:
    // Re-reads one collider: its owning body, its shape, its placement.
    void refreshCollider(ColliderProxy& proxy);
    void detachCollider(ColliderProxy& proxy);
    void attachCollider(ColliderProxy& proxy, BodyProxy* body);
    void placeStandalone(ColliderProxy& proxy, bool force);
    void updatePartPlacement(ColliderProxy& proxy);
    void rebuildBody(BodyProxy& body);
    void placeBody(BodyProxy& body);
    void writeBack(BodyProxy& body);
    void refilterAll();
    BodyProxy* owningBody(const Collider& collider) const;
    void placeUnplaced();
    // True while the collider's object, or one above it, is switched off: its disable hook is
    // on its way.
    static bool switchingOff(const Collider& collider);
};

} // namespace engine::detail
