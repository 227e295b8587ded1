/*
 * Builds the built-in meshes by gathering vertices and indices in a Builder and handing them over
 * in finish(). Round shapes go through lathe(), which turns a profile of rings about the y axis;
 * the box, the quad and the cylinder's ends place their vertices directly. Vertices are doubled
 * where a normal or texture coordinate breaks, so that edges stay sharp and textures meet at the
 * seam. buildPrimitive makes a new mesh on each call, while primitiveMesh keeps the first one per
 * type and hands it out again.
 */
#include "engine/render_scene/primitives.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr int kSegments = 24; // around the axis of round shapes
constexpr int kRings = 12;    // from pole to pole of a sphere (half of them per capsule cap)

struct Builder {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return std::uint32_t(positions.size() - 1);
    }
    // Two triangles a-b-c, a-c-d, wound counter-clockwise when seen from outside.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    // Moves the lists out, so a Builder serves one mesh. Tangents are worked out last because they
    // need all the other lists.
    std::shared_ptr<Mesh> finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->setVertices(std::move(positions));
        mesh->setNormals(std::move(normals));
        mesh->setUV(std::move(uvs));
        mesh->setTriangles(std::move(indices));
        mesh->recalculateTangents();
        return mesh;
    }
};

std::shared_ptr<Mesh> box() {
    Builder b;
    // Each face: its normal and one in-plane axis; the other axis is normal x u, so that the
    // winding u, v faces out.
    const std::array<std::pair<glm::vec3, glm::vec3>, 6> faces{{
        {{1, 0, 0}, {0, 0, -1}},
        {{-1, 0, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}},
        {{0, 0, 1}, {-1, 0, 0}},
        {{0, 0, -1}, {1, 0, 0}},
    }};
    for (const auto& [normal, u] : faces) {
        // For normal (1, 0, 0) and u (0, 0, -1), v is (0, 1, 0) and v0 lands at (0.5, -0.5, 0.5).
        const glm::vec3 v = glm::cross(normal, u);
        const glm::vec3 c = normal * 0.5f;
        const std::uint32_t v0 = b.vertex(c - u * 0.5f - v * 0.5f, normal, {0, 0});
        const std::uint32_t v1 = b.vertex(c + u * 0.5f - v * 0.5f, normal, {1, 0});
        const std::uint32_t v2 = b.vertex(c + u * 0.5f + v * 0.5f, normal, {1, 1});
        const std::uint32_t v3 = b.vertex(c - u * 0.5f + v * 0.5f, normal, {0, 1});
        b.quad(v0, v1, v2, v3);
    }
    return b.finish("Box");
}

// Rings of vertices around y, from the bottom up; `ring(i)` gives (radius, y, normal) of ring i.
template <class RingFn>
void lathe(Builder& b, int ringCount, RingFn ring) {
    const std::uint32_t first = std::uint32_t(b.positions.size());
    for (int i = 0; i < ringCount; ++i) {
        const auto [radius, y, normalY, normalRadial] = ring(i);
        // Runs to kSegments inclusive: the last column repeats the first one's position with u = 1
        // instead of 0, or the closing strip would squeeze the whole texture in backwards. The
        // other coordinate divides by ringCount - 1, so a profile needs at least two rings.
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = glm::two_pi<float>() * float(s) / float(kSegments);
            const glm::vec3 around{std::sin(angle), 0.f, std::cos(angle)};
            // The two parts of a ring's normal must not both be zero, as a zero vector cannot be
            // normalised.
            const glm::vec3 n = glm::normalize(around * normalRadial + glm::vec3(0, normalY, 0));
            b.vertex(around * radius + glm::vec3(0, y, 0), n, {float(s) / kSegments, float(i) / float(ringCount - 1)});
        }
    }
    const std::uint32_t stride = kSegments + 1;
    for (int i = 0; i + 1 < ringCount; ++i)
        for (std::uint32_t s = 0; s < std::uint32_t(kSegments); ++s) {
            // With 25 vertices to a ring, segment 2 of ring 1 has a = first + 27, and its quad
            // takes offsets 27, 28, 53, 52: along the ring, then up, which faces out.
            const std::uint32_t a = first + std::uint32_t(i) * stride + s;
            b.quad(a, a + 1, a + 1 + stride, a + stride);
        }
}

// lathe() unpacks these members by position, so their order must match the names it binds.
struct Ring {
    float radius, y, normalY, normalRadial;
};

std::shared_ptr<Mesh> sphere() {
    Builder b;
    lathe(b, kRings + 1, [](int i) {
        const float polar = glm::pi<float>() * float(i) / float(kRings); // 0 at the bottom pole
        const float up = -std::cos(polar), out = std::sin(polar);
        return Ring{0.5f * out, 0.5f * up, up, out};
    });
    return b.finish("Sphere");
}

std::shared_ptr<Mesh> capsule() {
    Builder b;
    constexpr int half = kRings / 2;
    // Bottom cap (rings 0..half), then the top cap (rings half+1..2*half+1); the band between
    // the two equators is the cylinder part.
    lathe(b, 2 * half + 2, [](int i) {
        const bool top = i > half;
        // The top cap steps back one ring so that each cap has its own equator: rings 6 and 7
        // share k = 6, at y = -0.5 and 0.5 with the same horizontal normals, which keeps the band
        // between them straight. The poles reach y = -1 and 1.
        const int k = top ? i - 1 : i;
        const float polar = glm::pi<float>() * float(k) / float(2 * half);
        const float up = -std::cos(polar), out = std::sin(polar);
        return Ring{0.5f * out, 0.5f * up + (top ? 0.5f : -0.5f), up, out};
    });
    return b.finish("Capsule");
}

std::shared_ptr<Mesh> cylinder() {
    Builder b;
    lathe(b, 2, [](int i) { return Ring{0.5f, i == 0 ? -1.f : 1.f, 0.f, 1.f}; });
    for (const float side : {-1.f, 1.f}) {
        const glm::vec3 n{0, side, 0};
        // Each end gets vertices of its own, since sharing the side's outward normals would shade
        // the rim as if it were rounded.
        const std::uint32_t centre = b.vertex(n, n, {0.5f, 0.5f});
        const std::uint32_t first = std::uint32_t(b.positions.size());
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = glm::two_pi<float>() * float(s) / float(kSegments);
            const float x = std::sin(angle), z = std::cos(angle);
            b.vertex({0.5f * x, side, 0.5f * z}, n, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
        }
        for (std::uint32_t s = 0; s < std::uint32_t(kSegments); ++s) {
            // The angle runs from +z towards +x, counter-clockwise seen from above, so the lower
            // end swaps its last two indices to face down.
            if (side > 0)
                b.indices.insert(b.indices.end(), {centre, first + s, first + s + 1});
            else
                b.indices.insert(b.indices.end(), {centre, first + s + 1, first + s});
        }
    }
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> quad() {
    Builder b;
    const glm::vec3 n{0, 0, -1};
    const std::uint32_t v0 = b.vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    // The corners go up before they go right, so that the winding faces -z.
    const std::uint32_t v1 = b.vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    const std::uint32_t v2 = b.vertex({0.5f, 0.5f, 0}, n, {1, 1});
    const std::uint32_t v3 = b.vertex({0.5f, -0.5f, 0}, n, {1, 0});
    b.quad(v0, v1, v2, v3);
    return b.finish("Quad");
}

} // namespace

std::shared_ptr<Mesh> buildPrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Box: return box();
    case PrimitiveType::Sphere: return sphere();
    case PrimitiveType::Capsule: return capsule();
    case PrimitiveType::Cylinder: return cylinder();
    case PrimitiveType::Quad: return quad();
    }
    // Only a value outside the named types gets here.
    return box();
}

std::shared_ptr<Mesh> primitiveMesh(PrimitiveType type) {
    // Slots are indexed by the enum value, so a new type needs a larger array as well as a case in
    // buildPrimitive.
    static std::array<std::shared_ptr<Mesh>, 5> cache;
    auto& slot = cache[std::size_t(type)];
    if (!slot) slot = buildPrimitive(type);
    return slot;
}

} // namespace engine
