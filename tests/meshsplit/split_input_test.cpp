#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/camera/camera.h"
#include "engine/render_scene/debug_draw.h"
#include "engine/camera/camera_texts.h"
#include "meshsplit/meshsplit_texts.h"
#include "meshsplit/split_input.h"
#include "cut_checks.h"
#include "engine/physics/colliders.h"
#include "engine/render_scene/primitives.h"
#include "split_fixture.h"

using namespace meshsplit_test;
using SplitMesh::SplitInput;
using SplitMesh::SplitObject;

namespace {

class SplitInputTest : public SplitFixture {
protected:
    void SetUp() override {
        SplitFixture::SetUp();
        engine::render::takeRequests(); // lines asked for by earlier tests
        engine::SceneObject& o = engine::world().createObject("Main Camera");
        o.tag = engine::render_texts::kMainCameraTag;
        o.transform().setPosition({0, 0, -10});
        camera = &o.addComponent<engine::Camera>();
        input = &o.addComponent<SplitInput>();
    }

    // A frame after a drawn one, as the renderer leaves it.
    void drawnFrame() {
        camera->noteDrawn(engine::Time::frameCount());
        engine::world().runFrames(1);
    }
    glm::vec2 screenOf(glm::vec3 world) const { return glm::vec2(camera->worldToScreenPoint(world)); }
    float width() const { return float(engine::Screen::width()); }

    // Down, one move and up, a frame each.
    void swipe(glm::vec2 from, glm::vec2 to, bool drawn = true) {
        auto frame = [&] { drawn ? drawnFrame() : engine::world().runFrames(1); };
        engine::input().injectPointerDown(from);
        frame();
        engine::input().injectPointerMove(to);
        frame();
        engine::input().injectPointerUp(to);
        frame();
        frame(); // the cut objects are gone at the end of the frame of the cut
    }
    std::size_t piecesNamed(const std::string& name) const {
        std::size_t n = 0;
        for (auto* so : cuttables()) n += so->sceneObject().name == name;
        return n;
    }

    engine::Camera* camera = nullptr;
    SplitInput* input = nullptr;
};

constexpr float kTolerance = 1e-4f;

// The world point on the plane z = 0 that the screen point shows.
glm::vec3 onStage(const engine::Camera& camera, glm::vec2 screen) {
    return camera.screenToWorldPoint({screen.x, screen.y, 10.f});
}

TEST_F(SplitInputTest, SwipeAcrossAnObjectCutsItOnceAlongTheSwipe) {
    SplitObject& box = makeCuttable(engine::PrimitiveType::Box, {0, 0, 0}, "Wide");
    box.transform().localScale = {4, 1, 1};
    drawnFrame();
    const float y = screenOf({0, 0, 0}).y;
    swipe({0.1f * width(), y}, {0.9f * width(), y}); // several samples hit it

    EXPECT_EQ(input->splitThisSwipe.size(), 1u);
    const auto pieces = cuttables();
    ASSERT_EQ(pieces.size(), 2u);
    // The plane holds the swipe and the view ray: horizontal, through the box's middle.
    EXPECT_NEAR(std::abs(input->cutPlane.normal.y), 1.f, kTolerance);
    EXPECT_NEAR(input->cutPlane.distance, 0.f, kTolerance);
    const float side = input->cutPlane.normal.y; // the second piece is on the positive side
    for (const glm::vec3& v : meshOf(*pieces[0]).vertices()) EXPECT_LE(v.y * side, kTolerance);
    for (const glm::vec3& v : meshOf(*pieces[1]).vertices()) EXPECT_GE(v.y * side, -kTolerance);
    for (auto* piece : pieces) EXPECT_TRUE(closedAndConsistent(meshOf(*piece)));
}

TEST_F(SplitInputTest, LaterSampleCutsAPieceOfTheObjectItCut) {
    // The collider covers the left end of the mesh only; the pieces' colliders cover all of it.
    SplitObject& bar = makeCuttable(engine::PrimitiveType::Box, {0, 0, 0}, "Bar");
    bar.transform().localScale = {4, 1, 1};
    auto& collider = *bar.sceneObject().getComponent<engine::MeshCollider>();
    std::vector<glm::vec3> leftEnd = collider.vertices;
    for (glm::vec3& v : leftEnd) v.x = v.x < 0.f ? -0.5f : -0.3f;
    collider.setMesh(leftEnd, collider.indices);
    drawnFrame();
    const float y = screenOf({0, 0, 0}).y;
    swipe({0.1f * width(), y}, {0.9f * width(), y});

    // The bar was cut by the first sample, a piece by a later one: every cut adds one object.
    EXPECT_GE(input->splitThisSwipe.size(), 2u);
    EXPECT_EQ(cuttables().size(), 1 + input->splitThisSwipe.size());
}

TEST_F(SplitInputTest, SwipeShorterThanRaySpaceCutsNothingAndOneOfExactlyRaySpaceSamplesBothEnds) {
    struct Case {
        float length; // of the screen width
        std::size_t cuts;
    };
    for (const Case c : {Case{0.1f, 0}, Case{0.2f, 2}}) {
        SCOPED_TRACE(c.length);
        SetUp();
        const glm::vec2 from{432.f, 960.f};
        const glm::vec2 to{from.x + c.length * width(), from.y}; // 540 or 648: exact in single precision
        // Small boxes under the start, the middle and the end of a fifth of the width.
        const std::pair<float, const char*> boxes[] = {{432.f, "Start"}, {540.f, "Middle"}, {648.f, "End"}};
        for (const auto& [x, name] : boxes)
            makeCuttable(engine::PrimitiveType::Box, onStage(*camera, {x, from.y}), name).transform().localScale =
                glm::vec3(0.3f);
        drawnFrame();
        swipe(from, to);
        EXPECT_EQ(input->splitThisSwipe.size(), c.cuts);
        // Two samples, at the start and the end; the middle box lies between them.
        EXPECT_EQ(piecesNamed("Start"), c.cuts == 2 ? 2u : 1u);
        EXPECT_EQ(piecesNamed("Middle"), 1u);
        EXPECT_EQ(piecesNamed("End"), c.cuts == 2 ? 2u : 1u);
        engine::world().reset();
    }
}

TEST_F(SplitInputTest, SwipeBeforeTheCameraHasDrawnCutsNothing) {
    makeCuttable(engine::PrimitiveType::Box);
    engine::world().runFrames(1);
    engine::log::Capture log;
    const glm::vec2 centre = screenOf({0, 0, 0});
    swipe(centre - glm::vec2(300, 0), centre + glm::vec2(300, 0), false); // endless normalised length
    swipe(centre, centre, false);                                         // not a number
    EXPECT_EQ(input->screenSize, glm::vec3(0.f));
    EXPECT_EQ(cuttables().size(), 1u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SplitInputTest, RaySpaceOfZeroOrLessIsRefusedWithOneErrorLine) {
    makeCuttable(engine::PrimitiveType::Box);
    drawnFrame();
    const glm::vec2 centre = screenOf({0, 0, 0});
    for (float space : {0.f, -0.5f}) {
        input->raySpace = space;
        engine::log::Capture log;
        swipe(centre - glm::vec2(300, 0), centre + glm::vec2(300, 0));
        EXPECT_EQ(cuttables().size(), 1u) << space;
        ASSERT_EQ(log.lines().size(), 1u) << space;
        EXPECT_NE(log.lines()[0].text.find(SplitMesh::texts::kBadRaySpace), std::string::npos);
    }
}

TEST_F(SplitInputTest, FailingCutEndsTheSwipeKeepsEarlierCutsAndInputGoesOn) {
    const glm::vec2 from{432.f, 960.f};
    auto broken = engine::buildPrimitive(engine::PrimitiveType::Box);
    broken->setTangents({});
    makeCuttable(engine::PrimitiveType::Box, onStage(*camera, from), "First").transform().localScale = glm::vec3(0.3f);
    makeCuttable(broken, onStage(*camera, from + glm::vec2(216, 0)), "Broken").transform().localScale = glm::vec3(0.3f);
    makeCuttable(engine::PrimitiveType::Box, onStage(*camera, from + glm::vec2(432, 0)), "Last").transform().localScale =
        glm::vec3(0.3f);
    drawnFrame();
    engine::log::Capture log;
    swipe(from, from + glm::vec2(432, 0)); // samples at the three boxes
    EXPECT_EQ(piecesNamed("First"), 2u);
    EXPECT_EQ(piecesNamed("Broken"), 1u);
    EXPECT_EQ(piecesNamed("Last"), 1u); // not reached
    EXPECT_TRUE(log.contains(SplitMesh::texts::kCutFailed, engine::log::Level::Error));

    const glm::vec2 last = from + glm::vec2(432, 0);
    swipe(last, last + glm::vec2(0, 400)); // a later swipe still cuts
    EXPECT_EQ(piecesNamed("Last"), 2u);
}

TEST_F(SplitInputTest, HitOnAnObjectWithoutSplitterIsIgnored) {
    makeCuttable(engine::PrimitiveType::Box);
    engine::SceneObject& shield = engine::world().createObject("Shield");
    shield.transform().localPosition = {0, 0, -2};
    shield.transform().localScale = {10, 10, 0.1f};
    shield.addComponent<engine::BoxCollider>();
    drawnFrame();
    const glm::vec2 centre = screenOf({0, 0, 0});
    swipe(centre - glm::vec2(300, 0), centre + glm::vec2(300, 0));
    EXPECT_TRUE(input->splitThisSwipe.empty());
    EXPECT_EQ(cuttables().size(), 1u);
}

TEST_F(SplitInputTest, LastSwipeIsDrawnAsAGreenScreenLineAfterEveryDrawnFrame) {
    auto screenLines = [] {
        std::vector<engine::render::DebugLine> lines;
        for (const auto& line : engine::render::pendingRequests().lines)
            if (line.screen && line.frame == engine::Time::frameCount()) lines.push_back(line);
        return lines;
    };
    drawnFrame();
    drawnFrame();
    ASSERT_EQ(screenLines().size(), 1u);
    EXPECT_EQ(screenLines()[0].from, glm::vec3(0.f));
    EXPECT_EQ(screenLines()[0].to, glm::vec3(0.f));
    EXPECT_EQ(screenLines()[0].colour, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(input->screenSize, glm::vec3(width(), float(engine::Screen::height()), 0.f));

    swipe({100, 200}, {700, 900});
    ASSERT_EQ(screenLines().size(), 1u);
    EXPECT_EQ(glm::vec2(screenLines()[0].from), glm::vec2(100, 200));
    EXPECT_EQ(glm::vec2(screenLines()[0].to), glm::vec2(700, 900));

    engine::world().runFrames(1); // a frame that was not drawn is not followed by a line
    EXPECT_TRUE(screenLines().empty());
}

} // namespace
