// Ray casts and overlap queries of PhysicsWorld.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/colliders.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/convex_overlap.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {
using namespace detail;

namespace {

// Stands in for an endless ray; far beyond any level.
constexpr float kLongestRay = 1e5f;

struct QueryFilter {
    std::uint32_t layerMask;
    bool includeTriggers;

    bool accepts(const ColliderProxy& proxy) const {
        if (proxy.key.trigger && !includeTriggers) return false;
        return (Layers::bit(proxy.key.layer) & layerMask) != 0;
    }
    // Cheap test on a whole Bullet object before its shapes are looked at.
    bool mayAccept(const btCollisionObject* object) const {
        const auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
        if (!owner) return false;
        if (owner->body) return !owner->body->parts.empty();
        return accepts(*owner->collider);
    }
};

// Gathers every hit along the ray (it never shortens the ray, so all shapes report).
struct RayCollector final : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    btVector3 from, to;
    float length;
    std::map<std::uint64_t, RaycastHit> nearest; // by collider creation index

    RayCollector(QueryFilter f, const btVector3& a, const btVector3& b, float len) : filter(f), from(a), to(b), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.mayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* proxy = colliderOf(object, child);
        if (!proxy || !filter.accepts(*proxy)) return m_closestHitFraction;
        const float distance = result.m_hitFraction * length;
        auto it = nearest.find(proxy->index);
        if (it == nearest.end() || distance < it->second.distance) {
            btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                  : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            RaycastHit hit;
            hit.point = toGlm(from.lerp(to, result.m_hitFraction));
            hit.normal = glm::normalize(toGlm(normal));
            hit.distance = distance;
            hit.collider = proxy->collider;
            nearest[proxy->index] = hit;
        }
        m_collisionObject = object;
        return m_closestHitFraction;
    }
};

// Gathers the colliders whose shapes touch or overlap the query shape.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* query;
    std::map<std::uint64_t, Collider*> found; // by creation index, so results come in creation order

    OverlapCollector(QueryFilter f, const btCollisionObject* q) : filter(f), query(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.mayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > 0) return 0;
        const bool queryIsA = a->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = queryIsA ? b : a;
        ColliderProxy* proxy = colliderOfShape(other->getCollisionShape());
        if (!proxy) proxy = colliderOf(other->getCollisionObject(), queryIsA ? indexB : indexA);
        if (proxy && filter.accepts(*proxy)) found.emplace(proxy->index, proxy->collider);
        return 0;
    }
};

// Answers "does this collider touch or overlap the query shape?" without building contacts.
// Convex shapes (and the convex parts of compound bodies) go through a GJK distance test;
// anything else (triangle meshes) goes through Bullet's contact generation.
class OverlapTest {
public:
    OverlapTest(btCollisionWorld& world, btConvexShape& shape, const btTransform& placement, QueryFilter filter)
        : world_(world), shape_(shape), placement_(placement), filter_(filter), collector_(filter, &query_) {
        query_.setCollisionShape(&shape);
        query_.setWorldTransform(placement);
        shape.getAabb(placement, aabbMin_, aabbMax_);
        const btVector3 tolerance(kTouchTolerance, kTouchTolerance, kTouchTolerance);
        aabbMin_ -= tolerance;
        aabbMax_ += tolerance;
    }

    std::vector<Collider*> run() {
        Candidates candidates(*this);
        world_.getBroadphase()->aabbTest(aabbMin_, aabbMax_, candidates);
        // The exact path gathered its colliders by creation index too; merge the two.
        for (auto& [index, collider] : collector_.found) found_.emplace_back(index, collider);
        std::sort(found_.begin(), found_.end());
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
        std::vector<Collider*> out;
        out.reserve(found_.size());
        for (auto& [index, collider] : found_) out.push_back(collider);
        return out;
    }

private:
    // Visits every object whose broadphase bounds meet the query's.
    struct Candidates final : btBroadphaseAabbCallback {
        OverlapTest& test;
        explicit Candidates(OverlapTest& t) : test(t) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (test.filter_.mayAccept(object)) test.visit(*object);
            return true;
        }
    };

    void visit(const btCollisionObject& object) {
        const btCollisionShape* shape = object.getCollisionShape();
        if (shape->isCompound()) visitCompound(object, static_cast<const btCompoundShape&>(*shape));
        else if (shape->isConvex()) visitConvex(object, *shape, object.getWorldTransform(), colliderOfShape(shape));
        else exactTest(object);
    }

    // A body's parts are colliders of their own: each is filtered and tested on its own.
    void visitCompound(const btCollisionObject& object, const btCompoundShape& compound) {
        const btTransform& bodyPlacement = object.getWorldTransform();
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            if (!compound.getChildShape(i)->isConvex()) {
                exactTest(object); // tests every part at once; the collector keeps the ones that touch
                return;
            }
        }
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            visitConvex(object, *compound.getChildShape(i), bodyPlacement * compound.getChildTransform(i),
                        colliderOf(&object, i), Edges::SharpBoxPairs);
    }

    // How box edges count. Contact generation takes a query box and a standalone box through
    // GJK on the margin-rounded shapes, but a box that is part of a compound through its exact
    // box-box test, whose edges and corners are sharp; results keep both as they are.
    enum class Edges { Rounded, SharpBoxPairs };

    void visitConvex(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& placement,
                     ColliderProxy* proxy, Edges edges = Edges::Rounded) {
        if (!proxy || !filter_.accepts(*proxy) || !boundsMeet(shape, placement)) return;
        const auto& convex = static_cast<const btConvexShape&>(shape);
        if (centreInsideQuery(shape_, placement_, convex, placement)) {
            found_.emplace_back(proxy->index, proxy->collider);
            return;
        }
        const bool sharp = edges == Edges::SharpBoxPairs && isBox(shape_) && isBox(convex);
        const Overlap overlap = sharp ? sharpBoxOverlap(static_cast<const btBoxShape&>(shape_), placement_,
                                                       static_cast<const btBoxShape&>(convex), placement)
                                      : convexOverlap(shape_, placement_, convex, placement);
        switch (overlap) {
        case Overlap::Yes: found_.emplace_back(proxy->index, proxy->collider); break;
        case Overlap::No: break;
        case Overlap::Unknown: exactTest(object); break;
        }
    }

    bool boundsMeet(const btCollisionShape& shape, const btTransform& placement) const {
        btVector3 min, max;
        shape.getAabb(placement, min, max);
        return TestAabbAgainstAabb2(aabbMin_, aabbMax_, min, max);
    }

    static bool isBox(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }

    void exactTest(const btCollisionObject& object) {
        world_.contactPairTest(&query_, const_cast<btCollisionObject*>(&object), collector_);
    }

    btCollisionWorld& world_;
    btConvexShape& shape_;
    btTransform placement_;
    QueryFilter filter_;
    btCollisionObject query_;
    OverlapCollector collector_;
    btVector3 aabbMin_, aabbMax_;
    std::vector<std::pair<std::uint64_t, Collider*>> found_; // by creation index, repeats allowed
};

std::vector<Collider*> overlapShape(btCollisionWorld& world, btConvexShape& shape, const btTransform& placement,
                                    QueryFilter filter) {
    return OverlapTest(world, shape, placement, filter).run();
}

} // namespace

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask, bool includeTriggers) {
    state_->settle();
    const float directionLength = glm::length(direction);
    if (!(directionLength > 0) || !(maxDistance > 0)) return {};
    const float length = std::min(maxDistance, kLongestRay);
    const glm::vec3 end = origin + direction / directionLength * length;
    RayCollector collector({layerMask, includeTriggers}, toBt(origin), toBt(end), length);
    state_->world.rayTest(collector.from, collector.to, collector);
    std::vector<RaycastHit> hits;
    hits.reserve(collector.nearest.size());
    for (auto& [index, hit] : collector.nearest) hits.push_back(hit);
    // Nearest first; equal distances keep creation order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, bool includeTriggers) {
    auto hits = raycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> PhysicsWorld::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, std::uint32_t layerMask, bool includeTriggers) {
    state_->settle();
    const glm::vec3 half = glm::abs(halfExtents);
    btBoxShape box(toBt(half));
    box.setMargin(std::min(box.getMargin(), std::min({half.x, half.y, half.z})));
    return overlapShape(state_->world, box, toBt(center, glm::normalize(rotation)), {layerMask, includeTriggers});
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                                   bool includeTriggers) {
    state_->settle();
    btSphereShape sphere(std::abs(radius));
    return overlapShape(state_->world, sphere, toBt(center, glm::quat(1.f, 0.f, 0.f, 0.f)), {layerMask, includeTriggers});
}

} // namespace engine
