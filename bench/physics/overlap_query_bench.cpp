// Cost of one overlap query in a scene laid out like a level: three dozen static boxes (walls,
// ledges, hazards), a hero-like compound body of six parts, a trigger riding on it, and a
// triangle-mesh floor. The enemies' scans are wide boxes across the level that overlap many
// of these at once; their probes are small boxes that touch one or two.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

engine::SceneObject& place(const std::string& name, const glm::vec3& at, engine::Transform* parent = nullptr) {
    auto& o = engine::world().createObject(name);
    if (parent) o.transform().setParent(parent);
    o.transform().setPosition(at);
    return o;
}

void addStaticBoxes() {
    for (int i = 0; i < 36; ++i) {
        const float x = float(i % 12) * 5.f - 28.f;
        const float y = float(i / 12) * 4.f - 4.f;
        auto& o = place("Static" + std::to_string(i), {x, y, 0});
        o.transform().setRotation(glm::angleAxis(glm::radians(float(i * 7 % 40)), glm::vec3(0, 0, 1)));
        o.addComponent<engine::BoxCollider>().size = {3.f, 0.6f, 2.f};
    }
}

void addHero() {
    auto& root = place("Hero", {1.f, 0.5f, 0});
    auto& body = root.addComponent<engine::Rigidbody>();
    body.isKinematic = true;
    place("Torso", {1.f, 0.5f, 0}, &root.transform()).addComponent<engine::BoxCollider>().size = {0.8f, 1.f, 0.5f};
    place("Head", {1.f, 1.3f, 0}, &root.transform()).addComponent<engine::SphereCollider>().radius = 0.35f;
    for (int side = -1; side <= 1; side += 2) {
        auto& arm = place("Arm", {1.f + 0.55f * float(side), 0.6f, 0}, &root.transform());
        auto& armShape = arm.addComponent<engine::CapsuleCollider>();
        armShape.radius = 0.12f;
        armShape.height = 0.8f;
        auto& leg = place("Leg", {1.f + 0.2f * float(side), -0.4f, 0}, &root.transform());
        auto& legShape = leg.addComponent<engine::CapsuleCollider>();
        legShape.radius = 0.15f;
        legShape.height = 0.9f;
    }
    auto& reach = place("Reach", {1.f, 0.5f, 0}, &root.transform()).addComponent<engine::SphereCollider>();
    reach.radius = 1.2f;
    reach.isTrigger = true;
}

void addMeshFloor() {
    auto& o = place("Floor", {0, -6.f, 0});
    auto& mesh = o.addComponent<engine::MeshCollider>();
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    constexpr int kColumns = 16;
    for (int i = 0; i <= kColumns; ++i) {
        const float x = float(i) * 4.f - 32.f;
        const float y = (i % 2) ? 0.5f : 0.f; // a gently uneven ground
        vertices.push_back({x, y, -3.f});
        vertices.push_back({x, y, 3.f});
    }
    for (int i = 0; i < kColumns; ++i) {
        const int a = 2 * i;
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    mesh.setMesh(vertices, indices);
}

engine::PhysicsWorld& buildLevel() {
    engine::world().reset();
    auto& physics = engine::world().system<engine::PhysicsWorld>();
    addStaticBoxes();
    addHero();
    addMeshFloor();
    physics.syncTransforms();
    return physics;
}

// A scan as wide as the level, at the hero's height: it overlaps a row of boxes and the hero.
void BM_OverlapBoxWideScan(benchmark::State& state) {
    auto& physics = buildLevel();
    std::size_t found = 0;
    for (auto _ : state) found = physics.overlapBox({0, 0, 0}, {36.f, 1.5f, 3.f}).size();
    state.counters["found"] = double(found);
    engine::world().reset();
}
BENCHMARK(BM_OverlapBoxWideScan)->Unit(benchmark::kNanosecond);

// A scan that reaches down to the mesh floor.
void BM_OverlapBoxScanToFloor(benchmark::State& state) {
    auto& physics = buildLevel();
    std::size_t found = 0;
    for (auto _ : state) found = physics.overlapBox({-10.f, -4.f, 0}, {1.5f, 5.f, 3.f}).size();
    state.counters["found"] = double(found);
    engine::world().reset();
}
BENCHMARK(BM_OverlapBoxScanToFloor)->Unit(benchmark::kNanosecond);

// Small probes swept across the level: most touch one thing or nothing.
void BM_OverlapBoxProbes(benchmark::State& state) {
    auto& physics = buildLevel();
    constexpr int kProbes = 32;
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (int p = 0; p < kProbes; ++p)
            found += physics.overlapBox({float(p) * 1.8f - 28.f, 0.f, 0}, {0.3f, 1.f, 0.1f}).size();
    }
    state.counters["found"] = double(found);
    state.SetItemsProcessed(state.iterations() * kProbes);
    engine::world().reset();
}
BENCHMARK(BM_OverlapBoxProbes)->Unit(benchmark::kNanosecond);

void BM_OverlapSphereAroundHero(benchmark::State& state) {
    auto& physics = buildLevel();
    std::size_t found = 0;
    for (auto _ : state) found = physics.overlapSphere({1.f, 0.5f, 0}, 3.f).size();
    state.counters["found"] = double(found);
    engine::world().reset();
}
BENCHMARK(BM_OverlapSphereAroundHero)->Unit(benchmark::kNanosecond);

} // namespace
