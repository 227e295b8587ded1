// Cost of cutting a mesh of about 1,000, 10,000 and 50,000 triangles in half, and of each pass of
// the cut: the vertex pass, the triangle pass, the weld of both sides, the cap and the rebuild of
// one piece's mesh (engine mesh, mesh filter, mesh collider and mesh data), and the whole cut.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/render_scene/mesh_filter.h"
#include "meshsplit/split_object.h"
#include "meshsplit/split_steps.h"

namespace {

using SplitMesh::MeshInfo;
using SplitMesh::SplitObject;
namespace steps = SplitMesh::steps;

// A sphere of radius 1 with 2·rings·segments triangles (rings = segments / 2), uv, normals and
// tangents on every vertex.
std::shared_ptr<engine::Mesh> sphere(int triangles) {
    // The sphere has 4·rings² triangles, so rings is the rounded root of a quarter of the request:
    // 1000 gives 16 rings, 32 segments and 1024 triangles, 50000 gives 112 rings and 50176. The
    // minimum of 2 keeps a tiny request a closed shape.
    const int rings = std::max(2, int(std::lround(std::sqrt(triangles / 4.0))));
    const int segments = 2 * rings;
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    // Both loops include their end value. The last column lies on the first but has u = 1 instead
    // of 0, so the texture does not run backwards across the last segment. The first and last rows
    // gather at a pole, where half of the triangles have practically no area.
    for (int i = 0; i <= rings; ++i)
        for (int s = 0; s <= segments; ++s) {
            const float polar = glm::pi<float>() * float(i) / float(rings);
            const float angle = glm::two_pi<float>() * float(s) / float(segments);
            const glm::vec3 p{std::sin(polar) * std::sin(angle), -std::cos(polar), std::sin(polar) * std::cos(angle)};
            v.push_back(p);
            // On a unit sphere about the origin the position is also the outward normal.
            n.push_back(p);
            uv.push_back({float(s) / float(segments), float(i) / float(rings)});
        }
    std::vector<std::uint32_t> t;
    const auto stride = std::uint32_t(segments + 1);
    for (std::uint32_t i = 0; i < std::uint32_t(rings); ++i)
        for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
            const std::uint32_t a = i * stride + s;
            // With 32 segments the stride is 33, so i = 1, s = 2 gives a = 35 and the triangles
            // 35, 36, 69 and 35, 69, 68, both wound to face outward.
            t.insert(t.end(), {a, a + 1, a + 1 + stride, a, a + 1 + stride, a + stride});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(std::move(v));
    mesh->setNormals(std::move(n));
    mesh->setUV(std::move(uv));
    mesh->setTriangles(std::move(t));
    // Comes last because tangents are worked out from the data set above.
    mesh->recalculateTangents();
    return mesh;
}

// A cuttable object carrying the sphere, started, in a fresh world.
SplitObject& cuttable(int triangles) {
    engine::world().reset();
    auto mesh = sphere(triangles);
    auto& o = engine::world().createObject("Sphere");
    o.addComponent<engine::MeshFilter>().sharedMesh = mesh;
    o.addComponent<engine::MeshCollider>().setMesh(mesh->vertices(), {mesh->triangles().begin(), mesh->triangles().end()});
    auto& so = o.addComponent<SplitObject>();
    // One frame lets the component start before the callers dereference its mesh info.
    engine::world().runFrames(1);
    return so;
}

// Slightly tilted through the middle, so that it meets no vertex exactly.
const glm::vec3 kPoint{0.f, 0.013f, 0.f};
const glm::vec3 kNormal = glm::normalize(glm::vec3(0.1f, 1.f, 0.05f));

void counters(benchmark::State& state, const MeshInfo& source) {
    state.counters["triangles"] = double(source.triangles.size() / 3);
    state.counters["vertices"] = double(source.vertexCount());
}

void VertexPass(benchmark::State& state) {
    SplitObject& so = cuttable(int(state.range(0)));
    const MeshInfo& source = *so.getMeshInfo();
    for (auto _ : state) {
        // Built anew in each round, so growing its arrays from empty is part of the measured time.
        steps::CutParts parts;
        steps::classifyVertices(source, kPoint, kNormal, parts);
        benchmark::DoNotOptimize(parts.positive.vertices.data());
    }
    counters(state, source);
}

void TrianglePass(benchmark::State& state) {
    SplitObject& so = cuttable(int(state.range(0)));
    const MeshInfo& source = *so.getMeshInfo();
    steps::CutParts classified;
    steps::classifyVertices(source, kPoint, kNormal, classified);
    for (auto _ : state) {
        state.PauseTiming();
        // The triangle pass writes into parts, so each round needs its own copy of the
        // classification; the copy is made while the clock is stopped.
        steps::CutParts parts = classified;
        state.ResumeTiming();
        steps::splitTriangles(so, source, kPoint, kNormal, parts);
        benchmark::DoNotOptimize(parts.cutPoints.data());
    }
    counters(state, source);
}

// Runs the two passes in their required order: the triangle pass works on the parts that the
// vertex pass has filled.
steps::CutParts splitParts(const SplitObject& so) {
    steps::CutParts parts;
    steps::classifyVertices(*so.getMeshInfo(), kPoint, kNormal, parts);
    steps::splitTriangles(so, *so.getMeshInfo(), kPoint, kNormal, parts);
    return parts;
}

void Weld(benchmark::State& state) {
    SplitObject& so = cuttable(int(state.range(0)));
    const steps::CutParts split = splitParts(so);
    for (auto _ : state) {
        state.PauseTiming();
        steps::CutParts parts = split;
        state.ResumeTiming();
        steps::weldSides(*so.getMeshInfo(), parts);
        benchmark::DoNotOptimize(parts.positive.vertices.data());
    }
    counters(state, *so.getMeshInfo());
    // Counted on the positive side before the weld, so it is the size of the weld's input, not of
    // its result.
    state.counters["side vertices"] = double(split.positive.vertexCount());
}

void CapAndRebuild(benchmark::State& state) {
    SplitObject& so = cuttable(int(state.range(0)));
    steps::CutParts parts = splitParts(so);
    steps::weldSides(*so.getMeshInfo(), parts);
    // A copy rather than a reference, because the loop rebuilds the object's mesh and then puts
    // this source back, untimed, for the next round.
    const MeshInfo source = *so.getMeshInfo();
    for (auto _ : state) {
        // The cap gets its own copy of the cut points, so parts stays the same for the next round;
        // this copy is timed.
        std::vector<glm::vec3> edges = parts.cutPoints;
        MeshInfo cap = so.FastFillCutEdges(edges, kPoint, kNormal);
        so.UpdateMesh({parts.negative, cap});
        state.PauseTiming();
        so.setMeshInfo(source);
        state.ResumeTiming();
    }
    counters(state, source);
}

void WholeCut(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A cut object cannot serve for a second equal cut, so each round builds a new world and
        // sphere off the clock.
        SplitObject& so = cuttable(int(state.range(0)));
        state.ResumeTiming();
        // The distance is chosen so that dot(normal, point) + distance is 0 on the plane; here it
        // is about -0.0129.
        so.Split(SplitMesh::Plane{kNormal, -glm::dot(kNormal, kPoint)});
    }
}

} // namespace

BENCHMARK(VertexPass)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(TrianglePass)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(Weld)->Arg(1000)->Arg(3000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The count is fixed at two because the library would otherwise choose the number of rounds
// itself.
BENCHMARK(Weld)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(CapAndRebuild)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeCut)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeCut)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);
