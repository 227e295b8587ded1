/*
 * Tests cutting on two levels. Most tests call Split with a world plane, run a frame and inspect
 * the resulting objects; the others call the steps below it directly, on hand-made triangles or
 * cut segments, to pin down exact vertices and indices. A plane is a normal and a distance, and
 * holds the points where dot(normal, p) + distance is zero, so {1, 0, 0} with -0.1 is x = 0.1. The
 * order of the pieces depends on the cap: with one the negative side is created first, without one
 * the positive side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

#include "cut_checks.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/data/scene_loader.h"
#include "meshsplit/meshsplit_texts.h"
#include "meshsplit/split_steps.h"
#include "split_fixture.h"

using namespace meshsplit_test;
using SplitMesh::MeshInfo;
using SplitMesh::Plane;
using SplitMesh::SplitObject;

namespace {

using SplitObjectTest = SplitFixture;

constexpr float kTolerance = 1e-5f;

// The sum of the fan's triangle areas.
float capArea(const MeshInfo& cap) {
    // Areas are taken without sign, so triangles that overlap add up instead of cancelling.
    // Testing k + 2 against the size keeps an empty list out of the loop, and its area is 0.
    float area = 0;
    for (std::size_t k = 0; k + 2 < cap.triangles.size(); k += 3) {
        const glm::vec3 a = cap.vertices[std::size_t(cap.triangles[k])], b = cap.vertices[std::size_t(cap.triangles[k + 1])],
                        c = cap.vertices[std::size_t(cap.triangles[k + 2])];
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

TEST_F(SplitObjectTest, BoxCutGivesTwoClosedCappedPiecesNegativeFirst) {
    SplitObject& box = makeCuttable(engine::PrimitiveType::Box);
    engine::world().runFrames(1);
    box.Split(Plane{{1, 0, 0}, -0.1f}); // x = 0.1
    // The cut object goes away with this frame's destruction, so the pieces are counted after it
    // and box must not be used any more.
    engine::world().runFrames(1);

    const auto pieces = cuttables();
    ASSERT_EQ(pieces.size(), 2u); // the cut object is gone
    struct Expected {
        float volume;
        float capNormalX, capTangentW;
        bool positiveSide;
    };
    // The unit box runs from -0.5 to 0.5 with a cross-section of 1, so cutting at x = 0.1 leaves
    // 0.6 and 0.4. A cap faces out of its piece: along +x on the negative side, along -x on the
    // positive one, with the tangent sign turned as well.
    const Expected expected[2] = {{0.6f, 1.f, 1.f, false}, {0.4f, -1.f, -1.f, true}};
    for (int k = 0; k < 2; ++k) {
        const engine::Mesh& mesh = meshOf(*pieces[std::size_t(k)]);
        SCOPED_TRACE(k);
        EXPECT_TRUE(closedAndConsistent(mesh));
        EXPECT_NEAR(signedVolume(mesh), expected[k].volume, kTolerance);
        // 24 side vertices (12 of the box's own, 12 welded cut points) and a cap of 8 corners,
        // one per crossing triangle, as a fan of 6 triangles at the end.
        ASSERT_EQ(mesh.vertices().size(), 32u);
        // 20 triangles: the uncut end face gives 2, the four crossed faces give 3 each, and the
        // cap gives 6. The 14 side triangles fill indices 0 to 41, so the cap starts at index 42.
        ASSERT_EQ(mesh.triangles().size(), 60u);
        for (std::size_t v = 0; v < 24; ++v) {
            const float x = mesh.vertices()[v].x;
            if (expected[k].positiveSide)
                EXPECT_GE(x, 0.1f - kTolerance);
            else
                EXPECT_LE(x, 0.1f + kTolerance);
        }
        for (std::size_t v = 24; v < 32; ++v) {
            EXPECT_NEAR(mesh.vertices()[v].x, 0.1f, kTolerance);
            EXPECT_EQ(mesh.normals()[v], glm::vec3(expected[k].capNormalX, 0, 0));
            EXPECT_EQ(mesh.tangents()[v].w, expected[k].capTangentW);
        }
        const std::uint32_t fan[3] = {24, 25, 26};
        // The second piece has the same fan wound the other way, to match its opposite normal: 24,
        // 25, 26 becomes 24, 26, 25.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(mesh.triangles()[42 + std::size_t(i)], k == 0 ? fan[i] : fan[i == 0 ? 0 : 3 - i]);
        // Both pieces keep the first object's box and sit where it was.
        const MeshInfo* info = pieces[std::size_t(k)]->getMeshInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->size, glm::vec3(1.f));
        EXPECT_EQ(info->center, glm::vec3(0.f));
        EXPECT_EQ(pieces[std::size_t(k)]->transform().position(), glm::vec3(0.f));
        // The collider holds the new triangles.
        const auto* collider = pieces[std::size_t(k)]->sceneObject().getComponent<engine::MeshCollider>();
        EXPECT_EQ(collider->vertices, mesh.vertices());
        EXPECT_EQ(collider->indices.size(), mesh.triangles().size());
    }
}

TEST_F(SplitObjectTest, WorldPlaneIsTakenIntoThePlacedObjectsSpace) {
    struct Case {
        const char* what;
        glm::vec3 euler, scale;
    };
    // Both placements make the box 2 wide along world x, from 1 to 3, so one world plane and one
    // pair of volumes serve for both. The second also needs the plane's normal turned into local
    // z.
    const Case cases[] = {
        {"scaled along x", {0, 0, 0}, {2, 1, 1}},
        {"turned so that local z is world x, scaled along z", {0, 90, 0}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pieces are found by type in the whole world, so those of the previous case must be gone
        // before this one counts its own.
        engine::world().reset();
        SplitObject& box = makeCuttable(engine::PrimitiveType::Box, {2, 0, 0});
        box.transform().setLocalEulerAngles(c.euler);
        box.transform().localScale = c.scale;
        engine::world().runFrames(1);
        box.Split(Plane{{1, 0, 0}, -2.4f}); // world x = 2.4: a fifth of the box's width from its right side
        engine::world().runFrames(1);
        const auto pieces = cuttables();
        ASSERT_EQ(pieces.size(), 2u);
        // The plane lies 0.6 inside the right side at x = 3, which is 0.3 of the width of 2. Mesh
        // vertices stay in local space, so the volumes add up to 1 whatever the scale, and the
        // pieces must carry the scale themselves.
        EXPECT_NEAR(signedVolume(meshOf(*pieces[0])), 0.7f, kTolerance); // local volumes
        EXPECT_NEAR(signedVolume(meshOf(*pieces[1])), 0.3f, kTolerance);
        EXPECT_EQ(pieces[1]->transform().localScale, c.scale);
    }
}

// Switching the cap off turns the order of the pieces round, so code that picks a piece by its
// index has to know whether the cut was filled.
TEST_F(SplitObjectTest, WithoutFillFirstCopyTakesThePositiveSide) {
    SplitObject& box = makeCuttable(engine::PrimitiveType::Box);
    box.fill = false;
    engine::world().runFrames(1);
    box.Split(Plane{{1, 0, 0}, -0.1f});
    engine::world().runFrames(1);
    const auto pieces = cuttables();
    ASSERT_EQ(pieces.size(), 2u);
    for (const glm::vec3& v : meshOf(*pieces[0]).vertices()) EXPECT_GE(v.x, 0.1f - kTolerance);
    for (const glm::vec3& v : meshOf(*pieces[1]).vertices()) EXPECT_LE(v.x, 0.1f + kTolerance);
    // 12 of the box's own vertices and 12 cut points, the same 24 that come before the cap in a
    // filled cut.
    EXPECT_EQ(meshOf(*pieces[0]).vertices().size(), 24u); // no cap
    EXPECT_FALSE(closedAndConsistent(meshOf(*pieces[0])));
}

// The plane x = 5 has the whole box on its negative side. With no cut points there is no cap
// although fill is on, so the positive side comes first, and it is empty. An empty side still
// becomes an object, with an empty mesh and collider.
TEST_F(SplitObjectTest, PlaneThatMissesLeavesTheWholeMeshAndAnEmptyPiece) {
    SplitObject& box = makeCuttable(engine::PrimitiveType::Box);
    engine::world().runFrames(1);
    box.Split(Plane{{1, 0, 0}, -5.f});
    engine::world().runFrames(1);
    const auto pieces = cuttables();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(meshOf(*pieces[0]).vertices().empty());
    EXPECT_TRUE(pieces[0]->sceneObject().getComponent<engine::MeshCollider>()->indices.empty());
    EXPECT_EQ(meshOf(*pieces[1]).vertices().size(), 24u);
    EXPECT_NEAR(signedVolume(meshOf(*pieces[1])), 1.f, kTolerance);
}

TEST_F(SplitObjectTest, PlaneThroughTwoVerticesGivesTheNegativeSideTheWholeTriangle) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, -1, 0}});
    mesh->setUV({{0, 0}, {1, 0}, {0, 1}});
    mesh->setTriangles({0, 1, 2});
    // Split throws when the tangent list is shorter than the vertex list, so this hand-made mesh
    // needs its tangents filled in.
    mesh->recalculateTangents();
    SplitObject& so = makeCuttable(mesh);
    engine::world().runFrames(1);
    so.Split(Plane{{0, 1, 0}, 0.f}); // y = 0: vertices 0 and 1 lie on it and count as positive
    engine::world().runFrames(1);
    const auto pieces = cuttables();
    ASSERT_EQ(pieces.size(), 2u); // two cut points: no cap, positive side first
    const engine::Mesh& positive = meshOf(*pieces[0]);
    EXPECT_EQ(positive.vertices(), (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}}));
    // The cut points fall on the two vertices that are already there and add no new ones. The quad
    // below the cut therefore shrinks to two triangles with a repeated index, which are kept in
    // the list.
    EXPECT_EQ(positive.triangles(), (std::vector<std::uint32_t>{0, 1, 1, 0, 1, 0})); // zero area
    const engine::Mesh& negative = meshOf(*pieces[1]);
    // The side's own vertex comes first, then the two cut points.
    EXPECT_EQ(negative.vertices(), (std::vector<glm::vec3>{{0, -1, 0}, {0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(negative.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST_F(SplitObjectTest, SplitTriangleInterpolatesAndTakesTheFarTangentSign) {
    SplitObject& so = makeCuttable(engine::PrimitiveType::Box);
    MeshInfo source;
    // Vertex 0 lies above the plane y = 0, vertices 1 and 2 below it. The plane halves both
    // crossing edges, so interpolated values are plain midpoints: from (0, 1, 0) to (-1, -1, 0)
    // gives (-0.5, 0, 0).
    source.Add({0, 1, 0}, {0, 0}, {0, 0, 1}, {1, 0, 0, 1});
    source.Add({-1, -1, 0}, {1, 0}, {1, 0, 0}, {0, 1, 0, -1});
    source.Add({1, -1, 0}, {0, 1}, {0, 0, 1}, {1, 0, 0, 1});
    so.setMeshInfo(source);
    MeshInfo top, bottom;
    top.Add({9, 9, 9}, {0, 0}, {0, 0, 1}, {1, 0, 0, 1}); // something already there
    glm::vec3 a, b;
    so.SplitTriangle(top, bottom, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0, 1, 2, a, b);
    EXPECT_EQ(a, glm::vec3(-0.5f, 0, 0));
    EXPECT_EQ(b, glm::vec3(0.5f, 0, 0));
    ASSERT_EQ(top.vertexCount(), 3u);
    EXPECT_EQ(top.triangles, (std::vector<int>{0, 1, 2}));
    // The bottom list started empty, so the two cut points are its vertices 0 and 1, and both of
    // its triangles use just these.
    EXPECT_EQ(bottom.triangles, (std::vector<int>{0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(top.texCoords[1], glm::vec2(0.5f, 0));
    // Halfway between (0, 0, 1) and (1, 0, 0) is (0.5, 0, 0.5), which is scaled back to unit
    // length.
    EXPECT_NEAR(top.normals[1].x, std::sqrt(0.5f), kTolerance);
    EXPECT_NEAR(top.normals[1].z, std::sqrt(0.5f), kTolerance);
    // The sign must stay 1 or -1; the midpoint of the two ends would be 0.
    EXPECT_EQ(top.tangents[1].w, -1.f); // down0's, not an interpolation
    EXPECT_NEAR(glm::length(glm::vec3(top.tangents[1])), 1.f, kTolerance);
    EXPECT_EQ(top.tangents[2].w, 1.f);
    EXPECT_EQ(bottom.vertices, (std::vector<glm::vec3>{a, b}));
}

TEST_F(SplitObjectTest, ShortAttributeListFailsAndLeavesTheObjectWhole) {
    auto mesh = engine::buildPrimitive(engine::PrimitiveType::Box);
    auto tangents = mesh->tangents();
    // One tangent fewer than vertices is enough to make the cut fail.
    tangents.pop_back();
    mesh->setTangents(tangents);
    SplitObject& box = makeCuttable(mesh);
    engine::world().runFrames(1);
    // The exception has to come before the object is touched: afterwards the same object is still
    // there, with its collider enabled and no half-made piece beside it.
    EXPECT_THROW(box.Split(Plane{{1, 0, 0}, -0.1f}), std::out_of_range);
    engine::world().runFrames(1);
    const auto left = cuttables();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], &box);
    EXPECT_TRUE(box.sceneObject().getComponent<engine::MeshCollider>()->enabled());
}

TEST_F(SplitObjectTest, PieceCutAgainMapsItsCapInTheFirstObjectsBox) {
    SplitObject& box = makeCuttable(engine::PrimitiveType::Box);
    engine::world().runFrames(1);
    box.Split(Plane{{1, 0, 0}, -0.1f});
    engine::world().runFrames(1);
    // The positive side, from x = 0.1 to 0.5. Cutting it again replaces it with two pieces that
    // are created after the untouched negative one, so they are found at 1 and 2 below.
    SplitObject* positive = cuttables()[1];
    EXPECT_NEAR(meshOf(*positive).bounds().size.x, 0.4f, kTolerance); // its own box is smaller
    positive->Split(Plane{{0, 1, 0}, -0.2f}); // y = 0.2
    engine::world().runFrames(1);
    const auto pieces = cuttables();
    ASSERT_EQ(pieces.size(), 3u);
    for (SplitObject* piece : {pieces[1], pieces[2]}) {
        const engine::Mesh& mesh = meshOf(*piece);
        EXPECT_TRUE(closedAndConsistent(mesh));
        EXPECT_EQ(piece->getMeshInfo()->size, glm::vec3(1.f));
        // Cap corners (normal along y) carry the projection of the unit box around the origin.
        int capCorners = 0;
        for (std::size_t v = 0; v < mesh.vertices().size(); ++v) {
            // Picks out the cap by normal and height together. The sides also have vertices at y =
            // 0.2, but their normals point along x or z, and the box's own top and bottom faces
            // lie at 0.5 and -0.5.
            if (std::abs(std::abs(mesh.normals()[v].y) - 1.f) > kTolerance || std::abs(mesh.vertices()[v].y - 0.2f) > kTolerance)
                continue;
            ++capCorners;
            // With the first object's box a corner at x = 0.1 maps to 0.6; the piece's own box,
            // 0.4 wide around x = 0.3, would put it at 0.
            EXPECT_NEAR(mesh.uv()[v].x, mesh.vertices()[v].x + 0.5f, kTolerance);
            EXPECT_NEAR(mesh.uv()[v].y, mesh.vertices()[v].z + 0.5f, kTolerance);
        }
        // Without this the test would pass unchecked if the filter above matched nothing.
        EXPECT_GT(capCorners, 0);
    }
}

// A missing collider is reported by an error line and not by an exception, and the object stays as
// it is.
TEST_F(SplitObjectTest, ObjectWithoutMeshColliderIsNotCut) {
    SplitObject& box = makeCuttable(engine::PrimitiveType::Box);
    engine::world().destroy(*box.sceneObject().getComponent<engine::MeshCollider>());
    engine::world().runFrames(1);
    engine::log::Capture log;
    box.Split(Plane{{1, 0, 0}, -0.1f});
    engine::world().runFrames(1);
    EXPECT_EQ(cuttables().size(), 1u);
    EXPECT_TRUE(log.contains(SplitMesh::texts::kNotCuttable, engine::log::Level::Error));
}

// Four segments of the unit square, out of order and two of them reversed.
std::vector<glm::vec3> squareSegments() {
    // The points are read in pairs. From (0, 0, 0) the outline follows the first pair, the fourth,
    // the second backwards and the third, which leads back to the start.
    return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
}

TEST_F(SplitObjectTest, FastFillChainsSegmentsIntoAFanCap) {
    SplitObject& so = makeCuttable(engine::PrimitiveType::Box);
    engine::world().runFrames(1);
    std::vector<glm::vec3> edges = squareSegments();
    const MeshInfo cap = so.FastFillCutEdges(edges, {}, {0, 0, 1});
    // Eight points shrink to four corners, as neighbouring segments share their ends and the
    // closing point is not repeated. The fan starts at the first corner.
    EXPECT_EQ(cap.vertices, (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(cap.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(cap.normals[0], glm::vec3(0, 0, 1));
    EXPECT_EQ(cap.tangents[0], glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(cap.size, glm::vec3(1.f));
    // The corner (1, 1) lies outside the unit box around the origin, so its coordinates pass 1 and
    // are not clamped: 1 / 1 + 0.5 = 1.5.
    EXPECT_EQ(cap.texCoords[2], glm::vec2(1.5f, 1.5f)); // (q.x, q.y) in the box around the origin

    struct Case {
        std::size_t points, vertices;
    };
    // Four points are two segments that do not touch, so the chain ends after the first one with 2
    // vertices and no triangle. With three points the last has no partner and adds nothing.
    for (const Case c : {Case{4, 2}, Case{3, 2}}) {
        const std::vector<glm::vec3> square = squareSegments();
        std::vector<glm::vec3> few(square.begin(), square.begin() + std::ptrdiff_t(c.points));
        const MeshInfo small = so.FastFillCutEdges(few, {}, {0, 0, 1});
        EXPECT_EQ(small.vertexCount(), c.vertices) << c.points << " points";
        EXPECT_TRUE(small.triangles.empty());
    }
    std::vector<glm::vec3> two{{0, 0, 0}, {1, 0, 0}};
    // Two points are refused by both ways of filling, while the three above are still accepted by
    // the fast one.
    EXPECT_THROW(so.FastFillCutEdges(two, {}, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(so.FillCutEdges(two, {}, {0, 0, 1}), std::invalid_argument);
}

TEST_F(SplitObjectTest, FillCutEdgesOrdersByAngleAfterDroppingDuplicates) {
    SplitObject& so = makeCuttable(engine::PrimitiveType::Box);
    engine::world().runFrames(1);
    std::vector<glm::vec3> edges = squareSegments();
    const MeshInfo cap = so.FillCutEdges(edges, {}, {0, 0, 1});
    ASSERT_EQ(cap.vertexCount(), 4u);
    // The order by angle may start at a different corner than the chain does, so the indices are
    // counted here and not compared.
    EXPECT_EQ(cap.triangles.size(), 6u);
    EXPECT_NEAR(capArea(cap), 1.f, kTolerance); // the fan covers the square once
}

TEST_F(SplitObjectTest, ConvexCutOfNSegmentsCapsWithNVerticesAndNMinusTwoTriangles) {
    SplitObject& cylinder = makeCuttable(engine::PrimitiveType::Cylinder);
    engine::world().runFrames(1);
    const MeshInfo& source = *cylinder.getMeshInfo();
    SplitMesh::steps::CutParts parts;
    const glm::vec3 point{0, 0.3f, 0}, normal{0, 1, 0};
    // Runs the steps of a cut by hand to get at the cut points. Both calls share parts: the
    // vertices are sorted to their sides first, then the triangles are split.
    SplitMesh::steps::classifyVertices(source, point, normal, parts);
    SplitMesh::steps::splitTriangles(cylinder, source, point, normal, parts);
    // Each crossing triangle adds two cut points, the ends of one segment.
    const std::size_t segments = parts.cutPoints.size() / 2;
    ASSERT_EQ(segments, 48u); // two triangles per side quad
    // The corners on the quads' diagonals lie on the straight sides of the outline. They are kept,
    // so 48 segments give 48 vertices and 46 triangles.
    const MeshInfo cap = cylinder.FastFillCutEdges(parts.cutPoints, point, normal);
    EXPECT_EQ(cap.vertexCount(), segments);
    EXPECT_EQ(cap.triangles.size(), 3 * (segments - 2));
    // The corners run round the cut once: the fan's area is the 24-sided polygon's.
    const float polygon = 0.5f * 24.f * 0.25f * std::sin(glm::two_pi<float>() / 24.f);
    EXPECT_NEAR(capArea(cap), polygon, 1e-4f);
}

} // namespace

namespace {

TEST_F(SplitObjectTest, SceneDataSetsFillAndTheCapRectangleAndRefusesABadOne) {
    const auto doc = nlohmann::json::parse(R"([{"name": "Piece", "components": [
        {"type": "SplitObject", "fill": false, "uvRange": [0.5, 0, 0.5, 1]}]}])");
    const auto made = engine::data::loadScene(doc, "cuttable.json");
    const auto* so = made.front()->getComponent<SplitObject>();
    ASSERT_NE(so, nullptr);
    EXPECT_FALSE(so->fill);
    EXPECT_EQ(so->uvRange.x, 0.5f);
    // The third number is a width and not a right edge: 0.5 + 0.5 = 1.
    EXPECT_EQ(so->uvRange.xMax(), 1.f);
    // Too few numbers, no list at all, and a list of the right length with a text in it.
    for (const char* bad : {R"([0, 1])", R"("wide")", R"([0, 0, "a", 1])"}) {
        const auto wrong = nlohmann::json::parse(std::string(R"([{"name": "Piece", "components": [
            {"type": "SplitObject", "uvRange": )") + bad + "}]}]");
        // Caught by hand because the message matters too: it must name the field, so that whoever
        // wrote the scene can find the mistake.
        try {
            engine::data::loadScene(wrong, "cuttable.json");
            ADD_FAILURE() << bad << " was taken";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("uvRange"), std::string::npos) << e.what();
        }
    }
}

} // namespace
