#pragma once
// Whether two convex Bullet shapes touch or overlap, without building contacts.
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

enum class Overlap { Yes, No, Unknown };

// Touching counts as overlapping, up to this gap (world units). The cores of our shapes (box,
// point, segment, hull) are all polytopes, on which GJK ends on exact support points, so what
// is left is float rounding on coordinates the size of a level.
constexpr btScalar kTouchTolerance = 1e-5f;

// The full shapes with their margins, as Bullet's convex contact generation sees them: a box
// keeps its outer size and has its edges and corners rounded by its margin. Unknown when GJK
// could not tell (degenerate shapes, or an answer it could not back up).
Overlap convexOverlap(const btConvexShape& a, const btTransform& placementA, const btConvexShape& b,
                      const btTransform& placementB);

// A shortcut before GJK: true when `shape`'s own centre lies in the core of `query` (a box or
// sphere), and so in both cores. Only for shapes built around their centre (box, sphere,
// capsule); a hull's origin may lie outside it.
bool centreInsideQuery(const btConvexShape& query, const btTransform& queryPlacement, const btConvexShape& shape,
                       const btTransform& placement);

// Two boxes with sharp edges and corners, as Bullet's box-box test sees them.
Overlap sharpBoxOverlap(const btBoxShape& a, const btTransform& placementA, const btBoxShape& b,
                        const btTransform& placementB);

} // namespace engine::detail
