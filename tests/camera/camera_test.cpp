/*
 * Checks how a camera maps between world points, screen pixels and rays, and which camera counts
 * as the main one. Expected values come from plain trigonometry, from going there and back, or
 * from the view and projection matrices, so the separate paths through the camera are held against
 * each other. Screen pixels start at the bottom left with y upwards, and a screen point's z is its
 * depth along the view. The screen size is shared state, which the fixture puts back around each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_texts.h"
#include "engine/camera/screen.h"
#include "tests/support/vector_expect.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        world().reset();
        Screen::setSize(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
    }
    void TearDown() override {
        world().reset(); // nothing is left for the world's own teardown at exit
        Screen::setSize(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
    }

    // Carries the main tag unless told otherwise. No construction scope is open, so the camera is
    // live as soon as it is added.
    Camera& makeCamera(const char* name, const char* tag = render_texts::kMainCameraTag) {
        SceneObject& o = world().createObject(name);
        o.tag = tag;
        return o.addComponent<Camera>();
    }
    // The game's camera: at negative z looking towards +z.
    Camera& gameCamera() {
        Camera& c = makeCamera("Main Camera");
        c.transform().setPosition({0.f, 0.f, -35.f});
        return c;
    }
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_VEC3_NEAR(actual, expected, tolerance) << what;
}

} // namespace

TEST_F(CameraTest, MainIsTheFirstEnabledCameraWithTheMainTag) {
    EXPECT_EQ(Camera::main(), nullptr);
    makeCamera("ui", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";

    // Both unusable cameras are made before the usable one, so going by creation order alone would
    // pick the wrong camera.
    Camera& off = makeCamera("off");
    off.setEnabled(false);
    Camera& hidden = makeCamera("hidden");
    hidden.sceneObject().setActive(false);
    Camera& main = makeCamera("main");
    makeCamera("second");
    EXPECT_EQ(Camera::main(), &main);

    // The earliest camera wins again once enabled, so the choice follows the order of creation and
    // not the order of enabling.
    off.setEnabled(true);
    EXPECT_EQ(Camera::main(), &off);
}

TEST_F(CameraTest, PixelSizeFollowsTheScreen) {
    Camera& c = gameCamera();
    EXPECT_EQ(c.pixelWidth(), 1080);
    EXPECT_EQ(c.pixelHeight(), 1920);
    Screen::setSize(720, 1280);
    EXPECT_EQ(c.pixelWidth(), 720);
    EXPECT_EQ(c.pixelHeight(), 1280);
    // Covers both a zero and a negative size, one on each axis.
    Screen::setSize(0, -5);
    EXPECT_EQ(c.pixelWidth(), 1) << "a degenerate size is held to one pixel";
    EXPECT_EQ(c.pixelHeight(), 1);
}

TEST_F(CameraTest, RayThroughTheScreenCentreGoesAlongPlusZ) {
    Camera& c = gameCamera();
    // Half of 1080 x 1920, the headless size set by the fixture.
    const Ray ray = c.screenPointToRay({540.f, 960.f, 0.f});
    expectNear(ray.direction, {0.f, 0.f, 1.f}, 1e-6f, "direction");
    // The ray starts on the near plane, not at the camera's own position.
    expectNear(ray.origin, {0.f, 0.f, -35.f + c.nearClipPlane}, 1e-5f, "origin on the near plane");
}

TEST_F(CameraTest, ScreenEdgesLieOnTheFieldOfView) {
    Camera& c = gameCamera();
    c.fieldOfView = 60.f;
    const float depth = 35.f;
    // The field of view is the full vertical angle, so half of it, 30 degrees, reaches the top
    // edge: 35 x tan 30 is about 20.2. The width follows from the aspect ratio, 20.2 x 1080 /
    // 1920, about 11.4.
    const float halfHeight = depth * std::tan(glm::radians(30.f));
    const float halfWidth = halfHeight * 1080.f / 1920.f;

    expectNear(c.worldToScreenPoint({0.f, halfHeight, 0.f}), {540.f, 1920.f, depth}, 1e-2f, "top edge");
    expectNear(c.worldToScreenPoint({-halfWidth, -halfHeight, 0.f}), {0.f, 0.f, depth}, 1e-2f,
               "bottom-left corner is the origin");
    expectNear(c.worldToScreenPoint({halfWidth, 0.f, 0.f}), {1080.f, 960.f, depth}, 1e-2f, "right edge");

    const Ray up = c.screenPointToRay({540.f, 1920.f, 0.f});
    // The pixel is centred in x, so the angle to the forward axis is purely vertical and must be
    // half the field of view.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(up.direction, glm::vec3(0.f, 0.f, 1.f)))), 30.f, 1e-3f);
    EXPECT_GT(up.direction.y, 0.f) << "screen y grows upwards";
}

// One case: where the camera stands, how it is turned in degrees, and a world point that must lie
// in front of it.
struct RoundTrip {
    const char* name;
    glm::vec3 cameraPosition;
    glm::vec3 cameraEuler;
    glm::vec3 world;
};

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CameraRoundTrip, TheRayThroughAPointsScreenPositionPassesThroughIt) {
    const RoundTrip& c = GetParam();
    Camera& camera = makeCamera("cam");
    camera.transform().setPosition(c.cameraPosition);
    camera.transform().setEulerAngles(c.cameraEuler);

    const glm::vec3 screen = camera.worldToScreenPoint(c.world);
    // Depth is measured along the forward axis and is not the distance. In the first case the
    // point (4, 9, 0) seen from (0, 0, -35) has depth 35 but lies about 36.4 away.
    const float depth = glm::dot(c.world - c.cameraPosition, camera.transform().forward());
    EXPECT_NEAR(screen.z, depth, 1e-3f) << "z is the depth along the view";

    const Ray ray = camera.screenPointToRay(screen);
    // With a unit direction, the dot product gives how far along the ray the nearest point to the
    // target lies. The distance left over is then how far the ray misses.
    const float along = glm::dot(c.world - ray.origin, ray.direction);
    EXPECT_GT(along, 0.f) << "the point lies ahead";
    EXPECT_NEAR(glm::distance(ray.point(along), c.world), 0.f, 1e-3f);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraRoundTrip,
    ::testing::Values(RoundTrip{"GameCameraKnifePoint", {0.f, 0.f, -35.f}, {0.f, 0.f, 0.f}, {4.f, 9.f, 0.f}},
                      RoundTrip{"OffCentreCamera", {3.f, 12.f, -36.5f}, {0.f, 0.f, 0.f}, {-6.f, 2.f, 5.f}},
                      RoundTrip{"TurnedCamera", {0.f, 1.f, 0.f}, {10.f, 90.f, 0.f}, {20.f, -2.f, 3.f}},
                      RoundTrip{"RolledCamera", {1.f, 2.f, 3.f}, {0.f, 30.f, 45.f}, {8.f, 5.f, 15.f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, MatricesAgreeWithTheScreenMapping) {
    Camera& c = makeCamera("cam");
    c.transform().setPosition({2.f, 3.f, -30.f});
    c.transform().setEulerAngles({5.f, -20.f, 10.f});
    c.nearClipPlane = 0.5f;
    c.farClipPlane = 200.f;
    const glm::vec3 points[] = {{0.f, 0.f, 0.f}, {-5.f, 8.f, 10.f}, {3.f, -4.f, -20.f}};
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = c.projectionMatrix() * c.viewMatrix() * glm::vec4(p, 1.f);
        ASSERT_GT(clip.w, 0.f) << "in front of the camera";
        // Dividing by w gives coordinates from -1 to 1, which the checks below stretch over the
        // pixels: x = 0 becomes (0 + 1) x 0.5 x 1080 = 540.
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const glm::vec3 screen = c.worldToScreenPoint(p);
        EXPECT_NEAR((ndc.x + 1.f) * 0.5f * 1080.f, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1.f) * 0.5f * 1920.f, screen.y, 1e-2f);
        EXPECT_NEAR(clip.w, screen.z, 1e-3f) << "eye depth";
        EXPECT_GT(ndc.z, -1.f);
        EXPECT_LT(ndc.z, 1.f) << "between the clip planes";
    }
    // One unit ahead in the world must come out as z = -1, since the camera looks along its own +z
    // but eye space looks along -z.
    const glm::vec4 nearPoint = c.viewMatrix() * glm::vec4(c.transform().position() + c.transform().forward(), 1.f);
    EXPECT_NEAR(nearPoint.z, -1.f, 1e-5f) << "the view looks down -z of eye space";
}

TEST_F(CameraTest, CameraScaleDoesNotChangeTheView) {
    Camera& c = gameCamera();
    const glm::vec3 before = c.worldToScreenPoint({2.f, 3.f, 0.f});
    const glm::mat4 view = c.viewMatrix();
    c.transform().localScale = {2.f, 2.f, 2.f};
    expectNear(c.worldToScreenPoint({2.f, 3.f, 0.f}), before, 1e-4f, "screen point");
    // Compared exactly, without a tolerance: the scale must not enter the view matrix at all.
    EXPECT_EQ(c.viewMatrix(), view);
}

TEST_F(CameraTest, ScreenToWorldPointInvertsWorldToScreenPoint) {
    Camera& c = gameCamera();
    c.transform().setEulerAngles({10.f, 30.f, 0.f});
    for (const glm::vec3& world : {glm::vec3(0.f, 0.f, 0.f), glm::vec3(3.f, -2.f, 5.f), glm::vec3(-8.f, 4.f, -20.f)}) {
        // The z has to be kept for the way back. A pixel alone stands for a whole ray, and the
        // depth picks the point on it.
        const glm::vec3 screen = c.worldToScreenPoint(world);
        expectNear(c.screenToWorldPoint(screen), world, 1e-3f, "round trip");
    }
    // The screen's centre at the near distance lies on the near plane straight ahead.
    expectNear(c.screenToWorldPoint({540.f, 960.f, c.nearClipPlane}),
               c.transform().position() + c.transform().forward() * c.nearClipPlane, 1e-5f, "near centre");
}
