// Navigation on the navigation test scene's mesh: one path query round the wall, building the
// mesh, and one frame of 100 characters walking by root motion under the driver.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_world.h"
#include "game/nav/root_drive_nav_agent.h"
#include "game/texts.h"

namespace {

constexpr int kCharacters = 100;

// The scene as shipped, from the source tree; the walker of the scene is left in.
void loadScene() {
    engine::world().reset();
    // The path is a macro set at build time. If the file cannot be read, the parse throws and no
    // benchmark goes on with an empty scene.
    std::ifstream file(HF_NAV_TEST_SCENE);
    const auto scene = nlohmann::json::parse(file);
    engine::data::loadScene(scene, HF_NAV_TEST_SCENE);
}

// Far from the start, behind the wall or beside the blocks.
glm::vec3 goal(int i) {
    static const glm::vec3 goals[] = {{-2.f, 0.f, 5.f}, {4.5f, 0.f, 7.f}, {-4.f, 0.f, -7.f}, {5.f, 0.f, -6.f}};
    // The index wraps round the four goals, so i may grow without limit but must not be negative.
    return goals[i % 4];
}

void BM_PathQueryRoundTheWall(benchmark::State& state) {
    loadScene();
    const auto mesh = engine::nav::currentNavMesh();
    std::size_t corners = 0;
    for (auto _ : state) {
        const auto path = mesh->findPath({-2.f, 0.f, -6.f}, {-2.f, 0.f, 5.f}, -1);
        corners += path.size();
        benchmark::DoNotOptimize(path.data());
    }
    // Total corners divided by rounds gives the corners of one path, whatever number of rounds the
    // library picks.
    state.counters["corners"] = double(corners) / double(state.iterations());
    engine::world().reset();
}
BENCHMARK(BM_PathQueryRoundTheWall);

void BM_BuildSceneMesh(benchmark::State& state) {
    loadScene();
    auto* surface = engine::world().findObjectOfType<engine::nav::NavMeshSurface>();
    for (auto _ : state) benchmark::DoNotOptimize(surface->build());
    state.counters["polygons"] = double(engine::nav::currentNavMesh()->polygonCount());
    engine::world().reset();
}
BENCHMARK(BM_BuildSceneMesh)->Unit(benchmark::kMillisecond);

void BM_FrameOf100Characters(benchmark::State& state) {
    loadScene();
    std::vector<game::RootDriveNavAgent*> drivers;
    for (int i = 0; i < kCharacters; ++i) {
        engine::SceneObject& o = engine::world().createObject("Character" + std::to_string(i));
        // Ten columns 1.1 apart and ten rows 0.8 apart: character 37 is in column 7, row 3, at x =
        // 2.7, z = -6.1.
        o.transform().setPosition({-5.f + float(i % 10) * 1.1f, 0.f, -8.5f + float(i / 10) * 0.8f});
        auto& animator = o.addComponent<engine::Animator>();
        animator.rootMotionParameter = std::string(game::texts::kNavLocomotionParam);
        // The entry at 0 carries no motion and the entry at 1 carries 1.5 along z, so the
        // parameter decides how far a character walks.
        animator.rootMotionClips = {{0.f, {}, 0.f}, {1.f, {0.f, 0.f, 1.5f}, 0.f}};
        auto& agent = o.addComponent<engine::nav::NavMeshAgent>();
        agent.stoppingDistance = 0.3f;
        agent.angularSpeed = 360.f;
        drivers.push_back(&o.addComponent<game::RootDriveNavAgent>());
    }
    int sent = 0;
    for (auto _ : state) {
        // Characters without a destination get a new goal inside the timed frame, which keeps the
        // crowd walking. In the first frame i and sent rise together, so the index is 2i and
        // characters 0, 1, 2, 3 get goals 0, 2, 0, 2; later the running count shifts the choice.
        for (std::size_t i = 0; i < drivers.size(); ++i)
            if (!drivers[i]->Destination()) drivers[i]->SetDestination(goal(int(i) + sent++), nullptr);
        engine::world().runFrames(1);
    }
    // A total over the whole run, so it grows with the number of frames timed.
    state.counters["destinations"] = double(sent);
    engine::world().reset();
}
BENCHMARK(BM_FrameOf100Characters)->Unit(benchmark::kMicrosecond);

} // namespace
