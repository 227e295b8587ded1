// Frame time of a level-sized scene drawn at the default window size (540 x 960) on whatever
// OpenGL the machine offers offscreen (Mesa's software renderer here):
//   FrameWithEightRopes  a whole frame: eight ropes of 40 particles holding bodies (solver,
//                        physics, tube meshes), a few boxes, a screen canvas, then drawing
//   DrawEightTubes       drawing alone: eight tubes of 40 segments rebuilt every frame, as the
//                        ropes' meshes are, without the simulation
// Both also report how much the process's resident memory grew over the timed frames
// (rss_growth_mb): an offscreen run must not grow with the number of frames.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <unistd.h>
#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/camera/camera.h"
#include "engine/render_scene/light.h"
#include "engine/render_scene/mesh_filter.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/render_scene/primitives.h"
#include "engine/render/render_texts.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/rope/extruded_rope_renderer.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

namespace rope = engine::rope;
constexpr int kRopes = 8;
// Used in two ways: as the number of particles along a simulated rope, which has 39 gaps, and as
// the number of steps between rings in tube(), which has 41 rings.
constexpr int kSegments = 40;

// Makes a new material on each call. The ropes share one result, while the bodies and the drawn
// tubes get one each.
std::shared_ptr<engine::Material> colour(glm::vec4 c) {
    auto m = std::make_shared<engine::Material>();
    m->colour = c;
    return m;
}

// Camera where the game puts it for a 1920-high canvas, a light, and the game screen's canvas.
void buildStage() {
    auto& camera = engine::world().createObject("Main Camera");
    camera.tag = engine::render_texts::kMainCameraTag;
    camera.transform().setPosition({0, 5, -35});
    camera.addComponent<engine::Camera>();
    engine::world().createObject("Light").addComponent<engine::Light>().transform().setEulerAngles({30, 20, 0});
    auto& ground = engine::world().createObject("Ground");
    // The ground has no collider: it is drawn but takes no part in the physics.
    ground.transform().setPosition({0, -12, 0});
    ground.transform().localScale = {40, 2, 4};
    ground.addComponent<engine::MeshFilter>().sharedMesh = engine::primitiveMesh(engine::PrimitiveType::Box);
    ground.addComponent<engine::MeshRenderer>().material = colour({0.4f, 0.3f, 0.2f, 1});

    auto& canvas = engine::world().createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    for (int i = 0; i < 3; ++i) {
        auto& button = engine::world().createObject("Button", &canvas.transform());
        auto& rect = button.addComponent<engine::RectTransform>();
        rect.sizeDelta = {300, 120};
        // The buttons are centred at x = -350, 0 and 350; at 300 wide they leave gaps of 50.
        rect.setAnchoredPosition({-350.f + 350.f * float(i), 800});
        button.addComponent<engine::Image>().colour = {1, 0.8f, 0.2f, 1};
        auto& label = engine::world().createObject("Label", &button.transform());
        // The label is as large as its button, so the centred text sits in the button's middle.
        label.addComponent<engine::RectTransform>().sizeDelta = {300, 120};
        auto& text = label.addComponent<engine::Text>();
        text.text = "LEVEL " + std::to_string(i + 1);
        text.fontSize = 48;
        text.alignment = engine::TextAnchor::MiddleCenter;
    }
}

// Resident memory of this process in megabytes.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field of statm is the resident size in pages, hence the page size below: 25600
    // pages of 4096 bytes are 100 MB. If the file cannot be read the result is 0.
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs the timed frames and reports their rate and the memory they added.
template <typename Frame>
void timeFrames(benchmark::State& state, Frame frame) {
    // Read after the caller's setup, so the scene's own memory is not counted as growth. The
    // difference can be negative if memory is given back during the run.
    const double before = residentMegabytes();
    for (auto _ : state) frame();
    // The library divides a rate counter by the elapsed time, so the number of frames becomes
    // frames per second.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_growth_mb"] = residentMegabytes() - before;
}

// Owns the window and the world's lifetime for one benchmark. It must outlive the timed frames,
// because the renderer added to the world works on this window.
struct Stage {
    std::unique_ptr<engine::Window> window;
    bool open(benchmark::State& state) {
        engine::world().reset();
        std::string error;
        // Without vsync a frame is not held back to the display's refresh, so its time is the cost
        // of the work.
        window = engine::Window::open({.width = 540, .height = 960, .offscreen = true, .vsync = false}, error);
        if (!window) {
            // Marks the benchmark as skipped; the caller must then return at once, since neither
            // renderer nor scene has been set up.
            state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
            return false;
        }
        engine::world().addSystem(std::make_shared<engine::Renderer>(*window));
        buildStage();
        return true;
    }
    // The destructor's body runs before the window member is destroyed, so the world is reset
    // while the window that its renderer refers to still exists.
    ~Stage() { engine::world().reset(); }
};

void FrameWithEightRopes(benchmark::State& state) {
    Stage stage;
    if (!stage.open(state)) return;
    // The results are dropped: the two calls put the physics world and then the rope world in
    // place before the first body and rope are created.
    engine::world().system<engine::PhysicsWorld>();
    engine::world().system<rope::RopeWorld>();
    auto ropeMaterial = colour({0.9f, 0.7f, 0.4f, 1});
    for (int i = 0; i < kRopes; ++i) {
        // Eight ropes 4 apart, from x = -14 to x = 14, centred in front of the camera.
        const float x = -14.f + 4.f * float(i);
        // Particles 0.2 apart (thickness 0.1, resolution 0.5): 40 of them along 7.8 units.
        const glm::vec3 top{x, 12, 0}, bottom{x, 12 - 0.2f * (kSegments - 1), 0};
        // The hook is a bare object without a rigidbody, so nothing in the simulation moves it and
        // the rope hangs from a fixed point.
        auto& hook = engine::world().createObject("Hook");
        hook.transform().setPosition(top);
        auto& body = engine::world().createObject("Body");
        body.transform().setPosition(bottom);
        body.addComponent<engine::Rigidbody>().mass = 1.f;
        body.addComponent<engine::SphereCollider>().radius = 0.5f;
        body.addComponent<rope::RigidbodyLink>();
        body.addComponent<engine::MeshFilter>().sharedMesh = engine::primitiveMesh(engine::PrimitiveType::Sphere);
        body.addComponent<engine::MeshRenderer>().material = colour({0.2f, 0.6f, 1, 1});

        rope::RopeBlueprint blueprint;
        blueprint.resolution = 0.5f;
        blueprint.pooledParticles = 100;
        // The control points are given in world positions. That fits because the solver and rope
        // objects below keep the transform they were created with.
        blueprint.path.insertControlPoint(0, {.position = top, .thickness = 0.1f, .name = "start"});
        blueprint.path.insertControlPoint(1, {.position = bottom, .thickness = 0.1f, .name = "end"});
        // Finishes the edits to the path before the rope takes the blueprint.
        blueprint.path.flushEvents();
        auto& solverObject = engine::world().createObject("Solver");
        // Each rope has a solver of its own, so a frame runs eight small solvers rather than one
        // large one.
        solverObject.addComponent<rope::RopeSolver>();
        auto& ropeObject = engine::world().createObject("Rope", &solverObject.transform());
        auto& r = ropeObject.addComponent<rope::Rope>();
        r.setBlueprint(blueprint);
        auto& tube = ropeObject.addComponent<rope::ExtrudedRopeRenderer>();
        // A thickness of 0.1 times 15 is 1.5, the same figure that tube() uses as its radius, so
        // both benchmarks draw tubes of like size.
        tube.thicknessScale = 15.f;
        tube.normalizeV = false;
        ropeObject.addComponent<engine::MeshRenderer>().material = ropeMaterial;
        // Ties group 0, the top end, to the hook and group 1, the bottom end, to the body. The
        // rope must already have its blueprint, as the groups are read from it, and at() throws if
        // one is missing.
        for (auto [target, group, kind] : {std::tuple{&hook, 0, rope::AttachmentKind::Static},
                                           std::tuple{&body, 1, rope::AttachmentKind::Dynamic}}) {
            auto& a = ropeObject.addComponent<rope::ParticleAttachment>();
            a.target = &target->transform();
            a.particleGroup = r.blueprint()->groups().at(std::size_t(group));
            a.kind = kind;
        }
    }
    engine::world().runFrames(30); // settle
    // The step is a fixed 1/60 s however long a frame takes to compute, so a slow machine does not
    // get more simulated time per frame.
    timeFrames(state, [] { engine::world().frame(1.f / 60); });
}

// A tube of `kSegments` rings of 8 around a gently swinging curve, made anew.
std::shared_ptr<engine::Mesh> tube(float x, float phase) {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;
    constexpr int sides = 8;
    for (int s = 0; s <= kSegments; ++s) {
        // The phase moves on 0.1 per ring, so the 40 steps span 4 radians of the sine and the tube
        // bends up to 0.5 to either side while it drops 8 units.
        const glm::vec3 centre{x + std::sin(phase + 0.1f * float(s)) * 0.5f, 12.f - 0.2f * float(s), 0};
        // Nine vertices per ring: the last lies on the first and closes the tube. That makes 41 ·
        // 9 = 369 vertices and 640 triangles.
        for (int k = 0; k <= sides; ++k) {
            const float a = glm::two_pi<float>() * float(k) / sides;
            positions.push_back(centre + 1.5f * glm::vec3(std::cos(a), 0, std::sin(a)));
        }
    }
    for (std::uint32_t s = 0; s < kSegments; ++s)
        for (std::uint32_t k = 0; k < sides; ++k) {
            // A ring takes sides + 1 indices, so b is the vertex straight below a. For s = 2, k =
            // 3, a is 21 and b is 30, which gives the triangles 21, 30, 22 and 22, 30, 31.
            const std::uint32_t a = s * (sides + 1) + k, b = a + sides + 1;
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(std::move(positions));
    mesh->setTriangles(std::move(indices));
    // Needs both the positions and the triangles, so it follows them.
    mesh->recalculateNormals();
    return mesh;
}

void DrawEightTubes(benchmark::State& state) {
    Stage stage;
    if (!stage.open(state)) return;
    std::vector<engine::MeshFilter*> filters;
    for (int i = 0; i < kRopes; ++i) {
        auto& o = engine::world().createObject("Tube");
        filters.push_back(&o.addComponent<engine::MeshFilter>());
        o.addComponent<engine::MeshRenderer>().material = colour({0.9f, 0.7f, 0.4f, 1});
    }
    float phase = 0;
    timeFrames(state, [&] {
        // At 0.05 per frame a full swing takes about 126 frames.
        phase += 0.05f;
        // Assigning the new mesh drops the filter's hold on the previous one. Eight meshes are
        // made and replaced per frame, so meshes that were kept alive would show in rss_growth_mb.
        for (int i = 0; i < kRopes; ++i) filters[std::size_t(i)]->sharedMesh = tube(-14.f + 4.f * float(i), phase);
        engine::world().frame(1.f / 60);
    });
}

// Wall time is used because the main thread's CPU time would leave out drawing done on other
// threads; the fps counter follows the same clock.
BENCHMARK(FrameWithEightRopes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawEightTubes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
