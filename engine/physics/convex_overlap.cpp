#include "engine/physics/detail/convex_overlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::detail {
namespace {

btVector3 supportPoint(const btConvexShape& shape, const btTransform& placement, const btVector3& direction) {
    return placement(shape.localGetSupportVertexWithoutMarginNonVirtual(direction * placement.getBasis()));
}

// A lower bound on the distance between the two cores: their gap along `axis` (pointing from
// b towards a). Positive only if the axis separates them.
btScalar gapAlong(const btConvexShape& a, const btTransform& placementA, const btConvexShape& b,
                  const btTransform& placementB, const btVector3& axis) {
    return axis.dot(supportPoint(a, placementA, -axis)) - axis.dot(supportPoint(b, placementB, axis));
}

} // namespace

// GJK on the shapes' cores (each shape without its margin); the full shape is its core grown by
// its margin, so the two overlap when the cores are no further apart than the two margins.
// The distance GJK reports belongs to a point of the cores' difference, so it never falls short
// of the true one and a "close enough" is certain. It can stop early and report too much,
// though, so a "too far" stands only once the axis between its witness points separates the
// cores by more than the margins.
Overlap convexOverlap(const btConvexShape& a, const btTransform& placementA, const btConvexShape& b,
                      const btTransform& placementB) {
    const btScalar reach = a.getMargin() + b.getMargin() + kTouchTolerance;
    // GJK starts from a guess of the cores' difference (a - b), in a's own frame.
    const btVector3 guess = (placementA.getOrigin() - placementB.getOrigin()) * placementA.getBasis();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, placementA, &b, placementB, guess, result))
        return result.status == btGjkEpaSolver2::sResults::Penetrating ? Overlap::Yes : Overlap::Unknown;
    if (result.distance <= reach) return Overlap::Yes;
    const btVector3 axis = (result.witnesses[0] - result.witnesses[1]).normalized();
    return gapAlong(a, placementA, b, placementB, axis) > reach ? Overlap::No : Overlap::Unknown;
}

bool centreInsideQuery(const btConvexShape& query, const btTransform& queryPlacement, const btConvexShape& shape,
                       const btTransform& placement) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
    case SPHERE_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE: break;
    default: return false;
    }
    const btVector3 centre = queryPlacement.invXform(placement.getOrigin()); // in the query's frame
    switch (query.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 core = static_cast<const btBoxShape&>(query).getHalfExtentsWithoutMargin();
        return btFabs(centre.x()) <= core.x() && btFabs(centre.y()) <= core.y() && btFabs(centre.z()) <= core.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
        // The sphere's core is its centre, but its margin (the radius) alone covers the gap.
        return centre.length() <= query.getMargin();
    default: return false;
    }
}

Overlap sharpBoxOverlap(const btBoxShape& a, const btTransform& placementA, const btBoxShape& b,
                        const btTransform& placementB) {
    // The same boxes with no margin: their cores are then their full, sharp outlines.
    btBoxShape sharpA(a.getHalfExtentsWithMargin());
    sharpA.setMargin(0);
    btBoxShape sharpB(b.getHalfExtentsWithMargin());
    sharpB.setMargin(0);
    return convexOverlap(sharpA, placementA, sharpB, placementB);
}

} // namespace engine::detail
