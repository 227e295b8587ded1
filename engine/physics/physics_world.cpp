/*
 * Mirrors the scene's colliders and rigid bodies into a Bullet world, steps it and writes the
 * results back. Solid colliders under a body become children of that body's compound shape;
 * triggers and static colliders get a Bullet object of their own. Changes to a body only mark it
 * dirty, and settle rebuilds it before it is next used. A step runs in a fixed order: sync reads
 * the scene, Bullet simulates, dynamic bodies are written back and contacts are collected, to be
 * delivered by a separate call.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/component_cast.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_texts.h"

namespace engine {
using namespace detail;

namespace {

// Bullet treats mass 0 as static, so a dynamic body must keep some mass above it.
constexpr float kMinimumMass = 1e-6f;
// Parts of a compound move relative to their body only when something animates a child object;
// smaller differences are rounding from recomputing the same placement.
constexpr float kPartMoveTolerance = 1e-5f;

// Our drag shrinks velocity by 1 / (1 + drag * dt) each fixed step; Bullet's damping d shrinks it
// by (1 - d)^dt. Solve for d at the fixed step.
float bulletDamping(float drag) {
    // From (1 - d)^dt = 1 / (1 + drag * dt) follows d = 1 - (1 + drag * dt)^(-1 / dt). With drag 1
    // and a step of 0.02, that would be 1 - 1.02^-50, about 0.63; over one step it leaves
    // 0.37^0.02, about 0.98, which is 1 / 1.02.
    if (drag <= 0) return 0;
    const float dt = Time::kFixedDeltaTime;
    return std::clamp(1.f - std::pow(1.f + drag * dt, -1.f / dt), 0.f, 1.f);
}

// Gives Bullet's per-axis factors, 0 for a frozen axis and 1 for a free one: freezing only y
// yields (1, 0, 1).
btVector3 freeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(hasFlag(c, x) ? 0.f : 1.f, hasFlag(c, y) ? 0.f : 1.f, hasFlag(c, z) ? 0.f : 1.f);
}

// Used both to configure a body and, in sync, to detect changed settings. The mass clamp has to be
// the same on both sides, or a body with mass 0 would differ from its stored settings at every
// sync and be rebuilt each time.
BodySettings settingsOf(const Rigidbody& rb) {
    return {std::max(rb.mass, kMinimumMass), rb.drag, rb.angularDrag, rb.useGravity, rb.isKinematic, rb.constraints};
}

// Expresses the collider's world placement in the body's frame, taking both from the scene and not
// from Bullet. For a body at (10, 0, 0) without rotation and a collider centred at (10, 2, 0), the
// offset is (0, 2, 0).
btTransform partTransform(const BodyProxy& body, const Collider& collider) {
    const Transform& bodyTransform = body.rigidbody->transform();
    const glm::quat inverseBody = glm::inverse(bodyTransform.rotation());
    const glm::vec3 offset = inverseBody * (collider.worldCenter() - bodyTransform.position());
    return toBt(offset, glm::normalize(inverseBody * collider.worldRotation()));
}

bool nearlySame(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPartMoveTolerance * kPartMoveTolerance) return false;
    // q and -q are the same rotation, hence the inner abs. The dot product is the cosine of half
    // the angle between the two, so turns below roughly half a degree count as no move.
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::abs(std::abs(qa.dot(qb)) - 1.f) < kPartMoveTolerance;
}

// Bullet asks this for pairs of child shapes once a compound is involved. pairAllowed lets
// compounds through without a layer test, so the layers of body parts are decided here.
bool childPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderProxy* ca = colliderOfShape(a);
    const ColliderProxy* cb = colliderOfShape(b);
    if (!ca || !cb) return true; // a query's own shape
    return Layers::collides(ca->key.layer, cb->key.layer);
}

// An owner stands for either a body or a single collider. A trigger riding on a body answers with
// that body, which keeps it from pairing with the body's own parts.
BodyProxy* bodyOf(const ObjectOwner& o) { return o.body ? o.body : o.collider->body; }
bool isTrigger(const ObjectOwner& o) { return o.collider && o.collider->key.trigger; }
bool isDynamicBody(const ObjectOwner& o) { return o.body && o.body->dynamic(); }

// Works on whole Bullet objects. A static trigger and a kinematic body pass, because one side has
// a body and one is a trigger; a solid static collider and a kinematic body do not, because
// neither side is dynamic or a trigger.
bool pairAllowed(const ObjectOwner& a, const ObjectOwner& b) {
    BodyProxy* bodyA = bodyOf(a);
    BodyProxy* bodyB = bodyOf(b);
    if (!bodyA && !bodyB) return false; // static against static
    if (bodyA == bodyB) return false;   // parts of one body
    if ((a.body && a.body->parts.empty()) || (b.body && b.body->parts.empty())) return false;
    if (!isTrigger(a) && !isTrigger(b) && !isDynamicBody(a) && !isDynamicBody(b)) return false;
    // Compound parts are filtered one by one (childPairAllowed).
    if (a.collider && b.collider) return Layers::collides(a.collider->key.layer, b.collider->key.layer);
    return true;
}

} // namespace

namespace detail {

ColliderProxy* colliderOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderProxy*>(shape->getUserPointer()) : nullptr;
}

// For a compound, the child index selects the part, and an index outside its children (such as -1)
// gives null. For any other shape the index is ignored, so a triangle number from a mesh hit does
// no harm.
ColliderProxy* colliderOf(const btCollisionObject* object, int childIndex) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        return colliderOfShape(compound->getChildShape(childIndex));
    }
    return colliderOfShape(shape);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* ownerA = static_cast<const ObjectOwner*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
    const auto* ownerB = static_cast<const ObjectOwner*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
    // Objects without an owner record are not part of the scene, so the layer and body rules
    // cannot be applied to them.
    if (!ownerA || !ownerB) return true;
    return pairAllowed(*ownerA, *ownerB);
}

WorldState::WorldState(PhysicsWorld& f) : facade(&f) {
    world.setGravity(toBt(PhysicsWorld::kDefaultGravity));
    // With this callback set, Bullet's pair cache no longer compares groups and masks, so the
    // AllFilter values passed when objects are added decide no pairs.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders are moved by hand (placeStandalone updates their bounds); the rest are active.
    world.setForceUpdateAllAabbs(false);
    // These two hooks are globals of the Bullet library, shared by every world in the process.
    // childPairAllowed keeps no state of its own and reads the process-wide layer table, so
    // several worlds can share it.
    gCompoundChildShapePairCallback = &childPairAllowed;
    gCompoundCompoundChildShapePairCallback = &childPairAllowed;
    // Starting from the current revision spares the first sync a needless refilter.
    matrixRevision = Layers::matrixRevision();
}

// The record maps are declared after the Bullet world and so are destroyed before it. Bullet's own
// destructor walks the objects still registered, so they must be taken out here. Clearing the back
// pointers lets components that outlive the world see that they are no longer registered.
WorldState::~WorldState() {
    for (auto& [index, proxy] : colliders) {
        if (proxy->object) world.removeCollisionObject(proxy->object.get());
        proxy->collider->world_ = nullptr;
        proxy->collider->proxy_ = nullptr;
        proxy->collider->body_ = nullptr;
    }
    for (auto& [order, body] : bodies) {
        if (body->inBullet) world.removeRigidBody(body->body.get());
        body->rigidbody->world_ = nullptr;
        body->rigidbody->proxy_ = nullptr;
    }
}

// ---------------------------------------------------------------- registration

void WorldState::addCollider(Collider& collider) {
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *owned;
    proxy.collider = &collider;
    proxy.index = collider.creationIndex();
    proxy.owner.collider = &proxy;
    collider.world_ = facade;
    collider.proxy_ = &proxy;
    // The record has to be in the map and linked from the collider before refreshCollider builds
    // its shape and places it.
    colliders.emplace(proxy.index, std::move(owned));
    if (collider.shape() == ColliderShape::Mesh && !static_cast<const MeshCollider&>(collider).convex &&
        owningBody(collider))
        log::warning(std::string(physics_texts::kMeshOnBody) + collider.sceneObject().name);
    refreshCollider(proxy);
}

void WorldState::removeCollider(Collider& collider) {
    auto* proxy = static_cast<ColliderProxy*>(collider.proxy_);
    if (!proxy) return;
    // Detach comes first: Bullet and the owning body still point at the shape and object that
    // erasing the record frees.
    detachCollider(*proxy);
    events.forget(proxy->index);
    collider.world_ = nullptr;
    collider.proxy_ = nullptr;
    collider.body_ = nullptr;
    colliders.erase(proxy->index);
}

// A standalone collider is back in Bullet on return; a part only leaves its body dirty for the
// next settle.
void WorldState::refreshShape(Collider& collider) {
    auto* proxy = static_cast<ColliderProxy*>(collider.proxy_);
    if (!proxy) return;
    refreshCollider(*proxy);
}

void WorldState::addBody(Rigidbody& rb) {
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& body = *owned;
    body.state = this;
    body.rigidbody = &rb;
    body.owner.body = &body;
    body.emptyShape = std::make_unique<btEmptyShape>();
    // A placeholder mass, replaced in rebuildBody. No motion state is given, because placeBody and
    // writeBack copy the transforms by hand.
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, body.emptyShape.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body.owner);
    body.settings = settingsOf(rb);
    // proxy_ must be set before the colliders below are refreshed, since owningBody passes over a
    // Rigidbody without one. Colliders that have a nearer registered body keep it.
    rb.world_ = facade;
    rb.proxy_ = &body;
    bodies.emplace(nextBodyOrder++, std::move(owned));
    // Colliders on this object or below it may belong to it now.
    for (Collider* c : rb.sceneObject().getComponentsInChildren<Collider>())
        if (auto* p = static_cast<ColliderProxy*>(c->proxy_)) refreshCollider(*p);
}

void WorldState::removeBody(Rigidbody& rb) {
    auto* body = static_cast<BodyProxy*>(rb.proxy_);
    if (!body) return;
    // The simulated velocities go back to the component, where rebuildBody picks them up if the
    // body is added again.
    if (body->inBullet) {
        rb.velocity_ = toGlm(body->body->getLinearVelocity());
        rb.angularVelocity_ = toGlm(body->body->getAngularVelocity());
        world.removeRigidBody(body->body.get());
        body->inBullet = false;
    }
    // Cleared before the loop, so that owningBody no longer finds this body and the colliders move
    // on to the next one up.
    rb.world_ = nullptr;
    rb.proxy_ = nullptr;
    // Its colliders go to the next body up, or become static. When the body goes because its
    // object is being switched off, so are they, a moment later: they are let go now and
    // re-read only if still there when the world settles, rather than built standalone only to
    // be removed again.
    for (auto& [index, proxy] : colliders) {
        if (proxy->body != body) continue;
        if (switchingOff(*proxy->collider)) {
            proxy->body = nullptr; // the compound goes with the body
            proxy->collider->body_ = nullptr;
            // The recorded body is already null here. If the collider turned out to be static,
            // owner and key could both match the record, and without this flag it would not get
            // its standalone object.
            proxy->built = false;
            unplaced.push_back(index);
        } else {
            refreshCollider(*proxy);
        }
    }
    // Erased last, because detachCollider still edits the parts and compound of the old body
    // during the loop.
    std::erase_if(bodies, [&](const auto& entry) { return entry.second.get() == body; });
}

// The object's own flag is not enough: switching off a parent also disables the colliders below it
// while their own flags stay on.
bool WorldState::switchingOff(const Collider& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (!t->sceneObject().activeSelf()) return true;
    return false;
}

BodyProxy* WorldState::owningBody(const Collider& collider) const {
    // A triangle mesh is static geometry only; its convex hull may be part of a body.
    if (collider.shape() == ColliderShape::Mesh && !static_cast<const MeshCollider&>(collider).convex) return nullptr;
    // Walks upwards from the collider's own object, so the nearest registered body wins. A
    // Rigidbody whose proxy_ is null, as removeBody leaves it, is skipped.
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->sceneObject().components())
            if (auto* rb = componentCast<Rigidbody>(component.get()); rb && rb->proxy_)
                return static_cast<BodyProxy*>(rb->proxy_);
    return nullptr;
}

// ---------------------------------------------------------------- colliders

void WorldState::refreshCollider(ColliderProxy& proxy) {
    // Compares what the scene asks for with what the record was built from. A change of owner or
    // shape takes the full path; otherwise only the placement is updated, which keeps the refresh
    // of every collider in sync cheap.
    BodyProxy* body = owningBody(*proxy.collider);
    const ShapeKey key = shapeKeyOf(*proxy.collider);
    if (!proxy.built || body != proxy.body || shapeOutdated(proxy, key)) {
        // Must come before buildShape, which replaces the shape that Bullet or the compound still
        // points at.
        detachCollider(proxy);
        buildShape(proxy, key);
        attachCollider(proxy, body);
    } else if (proxy.isPart()) {
        updatePartPlacement(proxy);
    } else if (proxy.object) {
        placeStandalone(proxy, false);
    }
}

void WorldState::detachCollider(ColliderProxy& proxy) {
    if (proxy.object) {
        world.removeCollisionObject(proxy.object.get());
        proxy.object.reset();
    }
    if (BodyProxy* body = proxy.body) {
        auto it = std::find(body->parts.begin(), body->parts.end(), &proxy);
        if (it != body->parts.end()) {
            body->parts.erase(it);
            // Out of the compound now: the shape is about to go.
            if (body->compound && proxy.shape) body->compound->removeChildShape(proxy.shape.get());
            // removeChildShape moves the last child into the gap, so child indices may no longer
            // match parts until the rebuild; updatePartPlacement leaves a dirty body alone. A
            // trigger is not in parts, so detaching one does not dirty the body.
            body->dirty = true;
        }
    }
    proxy.body = nullptr;
    proxy.collider->body_ = nullptr;
}

void WorldState::attachCollider(ColliderProxy& proxy, BodyProxy* body) {
    // Set even when there is no shape, so that a mesh without valid triangles is not built again
    // at each refresh while its data stays the same.
    proxy.built = true;
    proxy.body = body;
    proxy.collider->body_ = body ? body->rigidbody : nullptr;
    if (!proxy.shape) return;
    if (body && !proxy.key.trigger) {
        // Keeps parts sorted by creation index: adding 5 to {3, 8} gives {3, 5, 8}. The rebuild
        // adds children in this order, so a position in parts is also the child index.
        auto at = std::upper_bound(body->parts.begin(), body->parts.end(), &proxy,
                                   [](const ColliderProxy* a, const ColliderProxy* b) { return a->index < b->index; });
        body->parts.insert(at, &proxy);
        body->dirty = true;
        return;
    }
    proxy.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *proxy.object;
    object.setCollisionShape(proxy.shape.get());
    object.setUserPointer(&proxy.owner);
    int flags = proxy.key.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body) {
        // A trigger riding on a body: moved by hand like a kinematic object, always awake.
        object.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        object.setActivationState(ISLAND_SLEEPING);
    }
    // Placed before it is added, so Bullet computes the first bounds at the right spot. Forced,
    // because the remembered placement may equal the current one while this new object has not
    // been moved there yet.
    placeStandalone(proxy, true);
    world.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void WorldState::placeStandalone(ColliderProxy& proxy, bool force) {
    const glm::vec3 position = proxy.collider->worldCenter();
    const glm::quat rotation = proxy.collider->worldRotation();
    // An exact comparison is enough: an unmoved collider yields the same values again, and any
    // real change is passed on.
    if (!force && position == proxy.placedPosition && rotation == proxy.placedRotation) return;
    proxy.placedPosition = position;
    proxy.placedRotation = rotation;
    const btTransform t = toBt(position, glm::normalize(rotation));
    proxy.object->setWorldTransform(t);
    proxy.object->setInterpolationWorldTransform(t);
    // On the first call from attachCollider there is no broadphase handle yet, and adding the
    // object computes its bounds. Later moves need this call, because Bullet refreshes the bounds
    // of active objects only.
    if (proxy.object->getBroadphaseHandle()) world.updateSingleAabb(proxy.object.get());
}

void WorldState::updatePartPlacement(ColliderProxy& proxy) {
    BodyProxy& body = *proxy.body;
    if (body.dirty || !body.compound) return; // the rebuild places every part
    auto it = std::find(body.parts.begin(), body.parts.end(), &proxy);
    // Valid as a child index only while the body is not dirty, which was checked above.
    const int child = int(it - body.parts.begin());
    const btTransform local = partTransform(body, *proxy.collider);
    // Compared with the placement the compound last received, so a slow drift adds up and gets
    // through once it exceeds the tolerance.
    if (nearlySame(local, body.compound->getChildTransform(child))) return;
    body.compound->updateChildTransform(child, local, true);
    if (body.inBullet) world.updateSingleAabb(body.body.get());
}

// ---------------------------------------------------------------- bodies

void WorldState::settle() {
    placeUnplaced();
    for (auto& [order, body] : bodies)
        if (body->dirty) rebuildBody(*body);
}

void WorldState::settle(BodyProxy& body) {
    placeUnplaced(); // one of them may join this body
    if (body.dirty) rebuildBody(body);
}

void WorldState::placeUnplaced() {
    if (unplaced.empty()) return;
    const std::vector<std::uint64_t> waiting = std::move(unplaced);
    unplaced.clear();
    // Looked up by index because the collider may have been removed since, which frees its record.
    // One that was refreshed in the meantime is already built and is skipped.
    for (const std::uint64_t index : waiting)
        if (auto it = colliders.find(index); it != colliders.end() && !it->second->built) refreshCollider(*it->second);
}

void WorldState::rebuildBody(BodyProxy& body) {
    Rigidbody& rb = *body.rigidbody;
    btRigidBody& bt = *body.body;
    // Read before the settings are overwritten below; it is needed to notice a change from
    // kinematic to dynamic.
    const bool wasKinematic = body.settings.isKinematic;
    // The component's velocities count only while the body is outside Bullet; once it is in, the
    // simulated ones are newer and replace them.
    glm::vec3 velocity = rb.velocity_, angularVelocity = rb.angularVelocity_;
    if (body.inBullet) {
        velocity = toGlm(bt.getLinearVelocity());
        angularVelocity = toGlm(bt.getAngularVelocity());
        // Taken out before its mass, flags and shape change, because Bullet sorts a body into its
        // lists and applies gravity according to these when it is added.
        world.removeRigidBody(&bt);
        body.inBullet = false;
    }
    body.settings = settingsOf(rb);
    const BodySettings& s = body.settings;
    if (wasKinematic && !s.isKinematic) velocity = angularVelocity = glm::vec3(0.f); // starts from rest

    // Shape: the solid parts in creation order.
    auto previous = std::move(body.compound);
    btCollisionShape* shape = body.emptyShape.get();
    if (!body.parts.empty()) {
        body.compound = std::make_unique<btCompoundShape>(true, int(body.parts.size()));
        for (ColliderProxy* part : body.parts)
            body.compound->addChildShape(partTransform(body, *part->collider), part->shape.get());
        shape = body.compound.get();
    }
    bt.setCollisionShape(shape);
    // Freed only now, because the Bullet body pointed at the old compound until the call above.
    previous.reset();

    // Mass, flags, damping, axes.
    btVector3 inertia(0, 0, 0);
    if (s.isKinematic) {
        bt.setMassProps(0, inertia);
        // Setting mass 0 makes Bullet flag the body as static, so that flag is cleared again as
        // the kinematic one is set.
        bt.setCollisionFlags((bt.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // An empty shape has no inertia to compute, and Bullet reads zero inertia as an axis that
        // cannot turn. Using the mass for each axis keeps a body without parts responsive to
        // torque.
        if (body.compound) body.compound->calculateLocalInertia(s.mass, inertia);
        else inertia.setValue(s.mass, s.mass, s.mass);
        bt.setMassProps(s.mass, inertia);
        bt.setCollisionFlags(bt.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    bt.updateInertiaTensor();
    bt.setDamping(bulletDamping(s.drag), bulletDamping(s.angularDrag));
    bt.setLinearFactor(freeAxes(s.constraints, RigidbodyConstraints::FreezePositionX,
                                RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    bt.setAngularFactor(freeAxes(s.constraints, RigidbodyConstraints::FreezeRotationX,
                                 RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    int bodyFlags = bt.getFlags();
    // Set before addRigidBody, which gives world gravity to each dynamic body that lacks this
    // flag.
    bt.setFlags(s.useGravity ? (bodyFlags & ~BT_DISABLE_WORLD_GRAVITY) : (bodyFlags | BT_DISABLE_WORLD_GRAVITY));

    // Placement from the transform, then into the world.
    const Transform& t = rb.transform();
    // Recorded as the synced placement, so that placeBody does not take it for a move by code.
    body.syncedPosition = t.position();
    body.syncedRotation = t.rotation();
    bt.setCenterOfMassTransform(toBt(body.syncedPosition, glm::normalize(body.syncedRotation)));
    bt.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&bt, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // The flag only stops the world from assigning gravity; a vector left from when the body still
    // used gravity has to be cleared.
    if (!s.useGravity) bt.setGravity(btVector3(0, 0, 0));
    if (s.isKinematic) {
        bt.setLinearVelocity(btVector3(0, 0, 0));
        bt.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        bt.setLinearVelocity(toBt(velocity));
        bt.setAngularVelocity(toBt(angularVelocity));
    }
    body.inBullet = true;
    body.dirty = false;
}

void WorldState::placeBody(BodyProxy& body) {
    const Transform& t = body.rigidbody->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // After a step these are the values writeBack read from the transform, so an untouched dynamic
    // body leaves here.
    if (position == body.syncedPosition && rotation == body.syncedRotation) return;
    const btTransform placement = toBt(position, glm::normalize(rotation));
    if (body.settings.isKinematic) {
        // Bullet derives the kinematic velocity from the previous placement to this one.
        body.body->setWorldTransform(placement);
    } else {
        body.body->setCenterOfMassTransform(placement); // code moved it: a teleport
    }
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    world.updateSingleAabb(body.body.get());
}

void WorldState::writeBack(BodyProxy& body) {
    const btTransform& placement = body.body->getWorldTransform();
    Transform& t = body.rigidbody->transform();
    t.setPosition(toGlm(placement.getOrigin()));
    t.setRotation(glm::normalize(toGlm(placement.getRotation())));
    // Remember what the transform reads back, so only a real move by code counts as a teleport.
    body.syncedPosition = t.position();
    body.syncedRotation = t.rotation();
}

// Bullet consults the pair filter when a pair is formed, not on each step. Removing and adding an
// object drops its old pairs and forms new ones under the current matrix. Bodies get the same
// treatment in rebuildBody, when the settle later in sync reaches them.
void WorldState::refilterAll() {
    for (auto& [index, proxy] : colliders) {
        if (!proxy->object) continue;
        world.removeCollisionObject(proxy->object.get());
        world.addCollisionObject(proxy->object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }
    for (auto& [order, body] : bodies) body->dirty = true;
}

// ---------------------------------------------------------------- stepping

void WorldState::sync() {
    if (Layers::matrixRevision() != matrixRevision) {
        matrixRevision = Layers::matrixRevision();
        refilterAll();
    }
    // The order matters: refreshed colliders and changed settings mark bodies dirty, settle then
    // rebuilds those, and placeBody finally moves the bodies whose transform changed without a
    // rebuild.
    for (auto& [index, proxy] : colliders) refreshCollider(*proxy);
    for (auto& [order, body] : bodies)
        if (!(body->settings == settingsOf(*body->rigidbody))) body->dirty = true;
    settle();
    for (auto& [order, body] : bodies) placeBody(*body);
}

void WorldState::step(float dt) {
    sync();
    for (auto& [order, body] : bodies) {
        btRigidBody& bt = *body->body;
        // Frozen axes also hold against velocities that code set directly.
        bt.setLinearVelocity(bt.getLinearVelocity() * bt.getLinearFactor());
        bt.setAngularVelocity(bt.getAngularVelocity() * bt.getAngularFactor());
        // Taken before the simulation, since the solver changes the velocity of colliding bodies.
        body->velocityBeforeStep = body->dynamic() ? toGlm(bt.getLinearVelocity()) : glm::vec3(0.f);
    }
    world.stepSimulation(dt, 0); // no substeps: exactly one step of dt
    for (auto& [order, body] : bodies) {
        if (body->dynamic()) {
            writeBack(*body);
            // Bullet computed the bounds before it moved the body, so they are renewed here for
            // queries made between steps.
            world.updateSingleAabb(body->body.get());
        } else {
            // Bullet works out a kinematic body's velocity during the step, from its previous and
            // current placement, so it can be read only now.
            body->velocityBeforeStep = toGlm(body->body->getLinearVelocity());
        }
    }
    events.collect(dispatcher);
}

} // namespace detail

// ---------------------------------------------------------------- the system

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>(*this)) {}
// Defined here because unique_ptr needs the complete WorldState to destroy it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::onPhysicsStep(float fixedDelta) { state_->step(fixedDelta); }
// The step only collects events; they go out when this separate hook is called.
void PhysicsWorld::onPhysicsEvents() { state_->events.deliver(); }

glm::vec3 PhysicsWorld::gravity() const { return toGlm(state_->world.getGravity()); }
// Bullet passes the new value to dynamic bodies already in the world, except those flagged to
// ignore world gravity; bodies added later receive it on entry.
void PhysicsWorld::setGravity(const glm::vec3& g) { state_->world.setGravity(toBt(g)); }

void PhysicsWorld::syncTransforms() { state_->sync(); }

std::vector<Collider*> PhysicsWorld::colliders() const {
    std::vector<Collider*> out;
    out.reserve(state_->colliders.size());
    for (auto& [index, proxy] : state_->colliders) out.push_back(proxy->collider);
    return out;
}

// A collider that is already registered, here or in another world, is left alone, and remove and
// refresh act only on this world's own. Repeated calls from the enable and disable hooks therefore
// have no effect.
void PhysicsWorld::add(Collider& collider) {
    if (!collider.world_) state_->addCollider(collider);
}
void PhysicsWorld::remove(Collider& collider) {
    if (collider.world_ == this) state_->removeCollider(collider);
}
void PhysicsWorld::refresh(Collider& collider) {
    if (collider.world_ == this) state_->refreshShape(collider);
}
void PhysicsWorld::add(Rigidbody& body) {
    if (!body.world_) state_->addBody(body);
}
void PhysicsWorld::remove(Rigidbody& body) {
    if (body.world_ == this) state_->removeBody(body);
}

} // namespace engine
