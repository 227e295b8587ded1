// Cost of the rope solver per particle per physics step, for 1, 8 and 32 ropes of 40 particles
// hanging from one end, against Bullet's soft-body ropes set up the same way (same particle
// count, mass, gravity and constraint iterations per step, same denormal-flushing float mode)
// as a reference. After the runs it prints both figures and their ratio, from the fastest of
// the repetitions (the least disturbed by other work on the machine).
#include <benchmark/benchmark.h>

#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/rope/flush_denormals.h"
#include "engine/physics/physics_world.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_world.h"

namespace {

namespace rope = engine::rope;

// Each rope spans 39 gaps of 0.2, so it is 7.8 long. Both benchmarks build from these values, and
// the per-particle figures compare only while the two sides share them.
constexpr int kParticles = 40;
constexpr float kSpacing = 0.2f;
constexpr float kStep = 0.02f;
constexpr int kSubsteps = 4;
constexpr int kIterations = 2;
constexpr float kRopeMass = 0.1f * kParticles;

// Lays the ropes out eight to a row, 10 apart, with each further row 10 higher. Rope 9 starts at
// (10, 30, 0). At 7.8 long, neighbours in a row begin 2.2 clear of each other.
glm::vec3 ropeStart(int i) { return {float(i % 8) * 10.f, 20.f + float(i / 8) * 10.f, 0.f}; }

// One solver object per rope, or every rope under one shared solver (where particles of
// different ropes are searched for contacts).
void ourRopes(benchmark::State& state, bool sharedSolver) {
    const int count = int(state.range(0));
    engine::world().reset();
    engine::world().system<engine::PhysicsWorld>();
    auto& ropes = engine::world().system<rope::RopeWorld>();
    ropes.substeps = kSubsteps;
    ropes.iterations = kIterations;
    engine::SceneObject* shared = nullptr;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 start = ropeStart(i);
        rope::RopeBlueprint b;
        b.resolution = 0.5f; // thickness 0.1: particles 0.2 apart
        b.path.insertControlPoint(0, {.position = start, .name = "start"});
        b.path.insertControlPoint(1, {.position = start + glm::vec3(kSpacing * (kParticles - 1), 0, 0), .name = "end"});
        b.path.flushEvents();
        engine::SceneObject* solverObject = shared;
        if (!solverObject) {
            // With a shared solver only the first pass gets here and later ropes reuse its object.
            // Otherwise `shared` stays null and each rope makes its own.
            solverObject = &engine::world().createObject("Solver");
            solverObject->addComponent<rope::RopeSolver>();
            if (sharedSolver) shared = solverObject;
        }
        engine::SceneObject& ropeObject = engine::world().createObject("Rope", &solverObject->transform());
        auto& r = ropeObject.addComponent<rope::Rope>();
        r.setBlueprint(b);
        // The hook sits exactly at the rope's start, so attaching a group to it holds that end in
        // place.
        engine::SceneObject& hook = engine::world().createObject("Hook");
        hook.transform().setPosition(start);
        auto& a = ropeObject.addComponent<rope::ParticleAttachment>();
        a.target = &hook.transform();
        a.particleGroup = r.blueprint()->groups()[0];
        // The counter below reports count * kParticles, not a measured number, so a rope sampled
        // differently would falsify the per-particle cost. SkipWithError does not return; it makes
        // the timed loop run no iterations.
        if (r.activeParticleCount() != kParticles) state.SkipWithError("unexpected particle count");
    }
    for (auto _ : state) {
        // The rope system is stepped directly rather than through a world frame, which keeps other
        // systems' work out of the timing.
        ropes.onPhysicsStep(kStep);
        ropes.onPhysicsEvents();
    }
    state.counters["particles"] = count * kParticles;
    engine::world().reset();
}

// Members are declared in dependency order: the world holds pointers to the four above it, so it
// must be built after them and destroyed before them.
struct BulletWorld {
    btSoftBodyRigidBodyCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btSoftRigidDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btSoftBody>> ropes;

    BulletWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Soft bodies read gravity from the world info, which holds a value separate from the one
        // set on the world.
        world.getWorldInfo().m_gravity = btVector3(0, -9.81f, 0);
        world.getWorldInfo().m_sparsesdf.Initialize();
    }
    ~BulletWorld() {
        // The world keeps plain pointers to the bodies, so they are taken out here, before the
        // `ropes` member deletes them.
        for (auto& r : ropes) world.removeSoftBody(r.get());
    }
};

void bulletRopes(benchmark::State& state) {
    const int count = int(state.range(0));
    BulletWorld bullet;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 start = ropeStart(i);
        const btVector3 from(start.x, start.y, start.z);
        const btVector3 to = from + btVector3(kSpacing * (kParticles - 1), 0, 0);
        // kParticles - 2 nodes between the two ends; the first end fixed.
        btSoftBody* r = btSoftBodyHelpers::CreateRope(bullet.world.getWorldInfo(), from, to, kParticles - 2, 1);
        // Bullet takes one step of 8 position iterations where the rope solver does 4 substeps of
        // 2, so both make 8 constraint passes.
        r->m_cfg.piterations = kSubsteps * kIterations;
        r->setTotalMass(kRopeMass);
        bullet.world.addSoftBody(r);
        bullet.ropes.emplace_back(r);
        if (r->m_nodes.size() != kParticles) state.SkipWithError("unexpected node count");
    }
    for (auto _ : state) {
        const rope::FlushDenormals sameFloatMode; // as the rope world steps
        // Elapsed time equals the fixed step and at most one substep is allowed, so each iteration
        // simulates exactly one step of 0.02 without interpolation.
        bullet.world.stepSimulation(kStep, 1, kStep);
    }
    state.counters["particles"] = count * kParticles;
}

// The reporter finds results by these Name strings, so a change here must be repeated in Finalize.
BENCHMARK_CAPTURE(ourRopes, own, false)
    ->Name("rope/solver")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);
BENCHMARK_CAPTURE(ourRopes, shared, true)
    ->Name("rope/shared_solver")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);
BENCHMARK(bulletRopes)
    ->Name("rope/bullet_soft_body")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);

// Console output as usual, then per rope count: nanoseconds per particle per step of both and
// the reference's cost divided by ours (above 1: ours is faster).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also produce aggregate runs such as the standard deviation, which would
            // corrupt the minimum if taken as timings.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const auto particles = run.counters.find("particles");
            if (particles == run.counters.end()) continue;
            // The adjusted time is per iteration in the run's own unit. For 80 us with 320
            // particles this gives 0.00008 s, then 250 ns per particle, filed under 320 / 40 = 8
            // ropes.
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name;
            const int ropes = int(particles->second.value) / kParticles;
            const double ns = seconds * 1e9 / particles->second.value;
            // The first repetition inserts its time; try_emplace leaves an existing entry alone,
            // so later ones only lower it.
            auto [entry, added] = perParticle_[ropes].try_emplace(name, ns);
            if (!added) entry->second = std::min(entry->second, ns);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nper particle per step (%d substeps x %d iterations = %d constraint passes):\n", kSubsteps,
                    kIterations, kSubsteps * kIterations);
        for (const auto& [ropes, byName] : perParticle_) {
            const auto ours = byName.find("rope/solver"), reference = byName.find("rope/bullet_soft_body");
            // A command-line filter can leave out either side, and without both there is no ratio
            // to print.
            if (ours == byName.end() || reference == byName.end()) continue;
            std::printf("  %2d ropes x %d: solver %.1f ns, bullet soft body %.1f ns, bullet / solver = %.2f\n", ropes,
                        kParticles, ours->second, reference->second, reference->second / ours->second);
            const auto shared = byName.find("rope/shared_solver");
            if (shared != byName.end())
                std::printf("  %2d ropes x %d in one solver: %.1f ns (%.2f x the cost of one solver each)\n", ropes,
                            kParticles, shared->second, shared->second / ours->second);
        }
    }

private:
    // Rope count, then benchmark name, to the lowest nanoseconds per particle per step; the map's
    // order prints the counts ascending.
    std::map<int, std::map<std::string, double>> perParticle_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv, so whatever is left is a mistake and ends
    // the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
