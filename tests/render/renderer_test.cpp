// The renderer under an offscreen OpenGL context: what reaches the picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/assets/sprite.h"
#include "engine/input/input.h"
#include "engine/render_scene/debug_draw.h"
#include "engine/physics/physics_world.h"
#include "engine/camera/screen.h"
#include "engine/rope/extruded_rope_renderer.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "render_fixture.h"
#include "tests/support/temp_dir.h"

namespace rendertest {
namespace {

// Renders small scenes offscreen and checks pixels of the captured picture, with positions counted
// from the bottom left. A test sets up objects through the fixture's helpers, calls frame() to run
// one world step and capture it, then samples points whose expected colour follows from the
// layout. Canvas sizes are halved on the way to pixels, since 1080 x 1920 units fill a 540 x 960
// window. The last tests feed SDL events to the window instead, and look at the input state after
// the next frame.
TEST_F(RenderTest, AScreenshotShowsTheSceneAndTheCanvasInTheirColours) {
    addCameraAndLight();
    addMesh(engine::PrimitiveType::Box, {0, 0, 0}, {3, 3, 3}, {1, 0, 0, 1});
    auto& canvas = addCanvas();
    addImage(canvas, {0, 0}, {216, 384}, {0, 0, 1, 1}); // 108 x 192 pixels at the lower left

    hf::test::TempDir dir;
    const auto path = dir.path() / "shot.png";
    ASSERT_TRUE(engine::render::writePng(path, frame()));

    // Read back through the game's own picture decoder.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<std::uint8_t> bytes(std::size_t(std::filesystem::file_size(path)));
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    std::string error;
    auto png = engine::assets::Sprite::decode("shot.png", bytes, error);
    ASSERT_TRUE(png) << error;
    // Wrapping the decoded pixels in the renderer's image type lets at() and share() read the file
    // just as they read a captured frame.
    const engine::render::Image image{png->width(), png->height(), png->rgba()};
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    EXPECT_TRUE(near(at(image, kWidth / 2, kHeight / 2), kRed)) << "the lit box face in the middle";
    EXPECT_TRUE(near(at(image, 20, 20), kBlue)) << "the canvas image at the lower left";
    // The top right corner is covered by neither shape: the box reaches about 147 pixels from the
    // middle and the blue image ends at x 108, y 192.
    const glm::ivec3 background = at(image, kWidth - 5, kHeight - 5);
    EXPECT_FALSE(near(background, kRed) || near(background, kBlue));
    // The box's front face is 3 units wide 8.5 units from the camera under a 60 degree view:
    // about 293 pixels square, 16.6 % of the picture; the image 108 x 192 pixels, 4 %.
    EXPECT_NEAR(share(image, kRed), 0.166, 0.02);
    EXPECT_NEAR(share(image, kBlue), 0.04, 0.005);
}

TEST_F(RenderTest, LightAndAmbientShadeAFaceTurnedAway) {
    addCameraAndLight();
    auto* light = engine::world().find("Light")->getComponent<engine::Light>();
    light->transform().setEulerAngles({0, 90, 0}); // shines along +x: the face seen gets ambient only
    light->ambient = {0.5f, 0.5f, 0.5f, 1};
    addMesh(engine::PrimitiveType::Box, {0, 0, 0}, {3, 3, 3}, {1, 1, 1, 1});
    const auto image = frame();
    // The visible face looks along -z, at right angles to the light, so the direct part is zero.
    // White times 0.5 ambient is 127.5, or about 128.
    EXPECT_TRUE(near(at(image, kWidth / 2, kHeight / 2), {128, 128, 128}));
}

TEST_F(RenderTest, FillAmountAndGroupOpacityDecideWhatAnImageCovers) {
    auto& canvas = addCanvas();
    auto& half = addImage(canvas, {0, 0}, {1080, 400}, {1, 0, 0, 1}); // 540 x 200 pixels
    half.imageType = engine::ImageType::Filled;
    half.fillAmount = 0.5f;
    auto& quarter = addImage(canvas, {0, 800}, {400, 400}, {0, 1, 0, 1}); // 200 x 200 pixels at y 400
    quarter.imageType = engine::ImageType::Filled;
    quarter.fillMethod = engine::FillMethod::Radial360;
    quarter.fillAmount = 0.25f;
    // These two sit at pixel y 700 to 900, the hidden one at x 0 to 200 and the dimmed one at x
    // 300 to 500.
    auto& hidden = addImage(canvas, {0, 1400}, {400, 400}, {0, 0, 1, 1});
    auto& dimmed = addImage(canvas, {600, 1400}, {400, 400}, {1, 1, 1, 1});
    hidden.sceneObject().addComponent<engine::CanvasGroup>().alpha = 0.f;
    dimmed.sceneObject().addComponent<engine::CanvasGroup>().alpha = 0.5f;

    auto image = frame();
    // Half of 540 pixels is 270, so x 100 lies inside the horizontal fill and x 400 beyond it.
    EXPECT_TRUE(near(at(image, 100, 100), kRed));
    EXPECT_FALSE(near(at(image, 400, 100), kRed)) << "past the horizontal fill";
    // The radial image is centred on pixel (100, 500). The three samples lie in its upper right,
    // upper left and lower right quarters, and a fill of 0.25 covers just the first.
    EXPECT_TRUE(near(at(image, 150, 550), kGreen)) << "the radial fill's first quarter: upper right";
    EXPECT_FALSE(near(at(image, 50, 550), kGreen));
    EXPECT_FALSE(near(at(image, 150, 450), kGreen));
    EXPECT_EQ(share(image, kBlue), 0.0) << "a group with alpha 0 hides its image";
    // x 530 is right of the dimmed image's edge at 500, so this is the bare background that shows
    // through it at the same height.
    const glm::ivec3 background = at(image, 530, 800);
    const glm::ivec3 halfWhite = at(image, 400, 800);
    EXPECT_TRUE(near(halfWhite, (background + kWhite) / 2, 3)) << "half-way between the background and white";

    // The change comes after a frame has been drawn, so this also checks that a new fill amount
    // reaches the next picture.
    half.fillAmount = 1.f;
    image = frame();
    EXPECT_TRUE(near(at(image, 400, 100), kRed)) << "a full fill reaches the right edge";
}

TEST_F(RenderTest, LaterSiblingsDrawOverEarlierOnes) {
    auto& canvas = addCanvas();
    addImage(canvas, {0, 0}, {400, 400}, {1, 0, 0, 1});
    addImage(canvas, {200, 200}, {400, 400}, {0, 0, 1, 1});
    const auto image = frame();
    // Red covers pixels 0 to 200 and blue 100 to 300 on both axes, so (50, 50) is red alone and
    // (150, 150) is in both.
    EXPECT_TRUE(near(at(image, 50, 50), kRed));
    EXPECT_TRUE(near(at(image, 150, 150), kBlue)) << "the overlap shows the later sibling";
}

TEST_F(RenderTest, TextsAndLabelsPutGlyphsInsideTheirBoxes) {
    // Glyphs cannot be drawn without the font, so the test stops here rather than failing on pixel
    // counts below.
    ASSERT_TRUE(renderer->hasFont()) << "the build ships " << engine::render_texts::kFontFile;
    auto& canvas = addCanvas();
    auto& element = addElement(canvas, {0, 0}, {1080, 400});
    auto& text = element.addComponent<engine::Text>();
    text.text = "HANGFREE 123";
    text.fontSize = 120;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.colour = {1, 1, 1, 1};
    // Labels are placed in window pixels, not canvas units. This box starts at x 480 and its width
    // of 200 runs past the right edge, but its text is short enough to show.
    engine::render::screenLabel({kWidth - 60, 0}, {200, 200}, "60", {0, 1, 0, 1}, 40);

    const auto image = frame();
    int inside = 0, outside = 0, labelPixels = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const glm::ivec3 p = at(image, x, y);
            // The text's box is 400 units high, which is 200 pixels, so white at y 200 or above
            // has escaped it. The wide tolerance also accepts slightly softened glyph pixels.
            if (near(p, kWhite, 40)) (y < 200 ? inside : outside)++;
            if (near(p, kGreen, 40)) {
                ++labelPixels;
                EXPECT_GE(x, kWidth - 60);
                EXPECT_GE(y, kHeight - 200) << "labels are placed from the top";
            }
        }
    EXPECT_GT(inside, 500) << "the text's glyphs";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(labelPixels, 50) << "the label's glyphs";
    // Centred: the glyphs' middle is near the box's middle.
    long sumX = 0, count = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (near(at(image, x, y), kWhite, 40)) sumX += x, ++count;
    // The average x of the white pixels stands for the text's middle, which should fall near 270.
    // The margin of 30 allows for glyphs of uneven weight.
    EXPECT_NEAR(double(sumX) / double(count), kWidth / 2.0, 30.0);
}

TEST_F(RenderTest, TheMainTextureOffsetScrollsAMaterialsTexture) {
    addCameraAndLight();
    // Full white ambient keeps the shading from darkening the texture, so its colours can be
    // compared directly.
    engine::world().find("Light")->getComponent<engine::Light>()->ambient = {1, 1, 1, 1};
    auto& quad = addMesh(engine::PrimitiveType::Quad, {0, 0, 0}, {10, 10, 1}, {1, 1, 1, 1});
    // Left half red, right half green.
    auto& material = *quad.getComponent<engine::MeshRenderer>()->material;
    material.texture = std::make_shared<engine::assets::Sprite>(
        "two.png", 2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
    // The texels' centres, u 0.25 and 0.75, lie 2.5 units left and right of the middle.
    const int left = int(engine::Camera::main()->worldToScreenPoint({-2.5f, 0, 0}).x);
    const int right = int(engine::Camera::main()->worldToScreenPoint({2.5f, 0, 0}).x);
    auto image = frame();
    EXPECT_TRUE(near(at(image, left, kHeight / 2), kRed, 12));
    EXPECT_TRUE(near(at(image, right, kHeight / 2), kGreen, 12));

    // An offset of 0.5 moves u 0.25 to 0.75, the green texel, and u 0.75 to 1.25, which wraps
    // round to 0.25, the red one. The two samples therefore swap colours.
    material.setTextureOffset(engine::render_texts::kMainTextureProperty, {0.5f, 0});
    image = frame();
    EXPECT_TRUE(near(at(image, left, kHeight / 2), kGreen, 12));
    EXPECT_TRUE(near(at(image, right, kHeight / 2), kRed, 12));
}

TEST_F(RenderTest, TrailsParticlesAndDebugLinesAreDrawn) {
    addCameraAndLight();
    auto& knife = engine::world().createObject("Knife");
    auto& trail = knife.addComponent<engine::TrailRenderer>();
    trail.colour = {1, 0, 0, 1};
    trail.width = 0.5f;
    // Far longer than the few frames run here, so the start of the sweep has not faded by the time
    // of the picture.
    trail.time = 100.f;
    for (int i = 0; i <= 10; ++i) { // a horizontal sweep across the middle
        // The x position goes from -4 to 4 in steps of 0.8, with a frame after each move so that
        // the trail can follow the path. At this depth the view reaches about 3.25 units to either
        // side, so the sweep crosses the whole picture.
        knife.transform().setPosition({-4.f + 0.8f * float(i), 0, 0});
        engine::world().frame(1.f / 60);
    }
    auto& burst = engine::world().createObject("Burst");
    burst.setActive(false); // it plays when switched on, with the settings below
    burst.transform().setPosition({0, 4, 0});
    auto& particles = burst.addComponent<engine::ParticleSystem>();
    particles.startColour = {0, 0, 1, 1};
    // Without speed the particles stay at the burst's position, where the pixel is sampled, and
    // their long lifetime keeps them there.
    particles.startSpeed = 0.f;
    particles.startLifetime = 100.f;
    particles.startSize = 1.f;
    burst.setActive(true);
    engine::world().frame(1.f / 60);

    engine::render::screenLine({0, 100.5f}, {kWidth, 100.5f}, {0, 1, 0, 1}); // through the middle of a pixel row
    const auto image = frame();
    EXPECT_TRUE(near(at(image, kWidth / 2, kHeight / 2), kRed, 40)) << "the trail";
    // The height is projected through the camera rather than written as a number, so it follows
    // the camera's settings.
    const int particleY = int(engine::Camera::main()->worldToScreenPoint({0, 4, 0}).y);
    EXPECT_TRUE(near(at(image, kWidth / 2, particleY), kBlue, 40)) << "the particles";
    EXPECT_TRUE(near(at(image, kWidth / 2, 100), kGreen, 40)) << "the screen line";
}

// A rope held at both ends across the middle: its tube is drawn with its mesh renderer's material.
TEST_F(RenderTest, ARopesTubeIsDrawnWithItsMaterial) {
    namespace rope = engine::rope;
    addCameraAndLight();
    engine::world().find("Light")->getComponent<engine::Light>()->ambient = {1, 1, 1, 1};
    engine::world().system<engine::PhysicsWorld>();
    engine::world().system<rope::RopeWorld>();
    rope::RopeBlueprint blueprint;
    blueprint.resolution = 0.5f;
    blueprint.path.insertControlPoint(0, {.position = {-3, 0, 0}, .name = "start"});
    blueprint.path.insertControlPoint(1, {.position = {3, 0, 0}, .name = "end"});
    blueprint.path.flushEvents();
    auto& solver = engine::world().createObject("Solver");
    solver.addComponent<rope::RopeSolver>();
    auto& ropeObject = engine::world().createObject("Rope", &solver.transform());
    auto& r = ropeObject.addComponent<rope::Rope>();
    r.setBlueprint(blueprint);
    ropeObject.addComponent<rope::ExtrudedRopeRenderer>().thicknessScale = 50.f; // half a unit thick
    auto material = std::make_shared<engine::Material>();
    material->colour = {1, 0, 0, 1};
    ropeObject.addComponent<engine::MeshRenderer>().material = material;
    // One attachment for each end: the loop index picks both the hook's side, x -3 or 3, and the
    // matching particle group, in the order the control points were inserted.
    for (int end = 0; end < 2; ++end) {
        auto& hook = engine::world().createObject("Hook");
        hook.transform().setPosition({end ? 3.f : -3.f, 0, 0});
        auto& a = ropeObject.addComponent<rope::ParticleAttachment>();
        a.target = &hook.transform();
        a.particleGroup = r.blueprint()->groups().at(std::size_t(end));
        a.kind = rope::AttachmentKind::Static;
    }
    const auto image = frame();
    // Sampled one unit in from the held end, where the rope has little room to move away from the
    // line between the hooks.
    const glm::vec3 left = engine::Camera::main()->worldToScreenPoint({-2, 0, 0});
    EXPECT_TRUE(near(at(image, int(left.x), int(left.y)), kRed, 12)) << "the tube near its fixed end";
    // At 10 units from the camera one unit is about 83 pixels, so a tube half a unit thick is
    // about 42 pixels across and a point 60 pixels above its middle is clear of it.
    EXPECT_FALSE(near(at(image, int(left.x), int(left.y) + 60), kRed, 60)) << "a tube, not a wall";

    // The renderer holds the same material object, so changing it in place must show in the next
    // picture without assigning it again.
    material->colour = {0, 0, 1, 1};
    EXPECT_TRUE(near(at(frame(), int(left.x), int(left.y)), kBlue, 12)) << "the shared material's new colour";
}

TEST_F(RenderTest, MouseEventsBecomePointerEventsInScreenPixels) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 100; // from the top
    // The event goes straight to the window's handler, without SDL's queue. The frame that follows
    // makes it visible to the input queries.
    window->handleEvent(down);
    engine::world().frame(1.f / 60);
    EXPECT_TRUE(engine::input().getMouseButtonDown(engine::Input::kPrimaryButton));
    // SDL counts y from the top and the engine from the bottom, so 100 becomes 960 - 100 = 860.
    EXPECT_EQ(engine::input().mousePosition(), glm::vec3(30, kHeight - 100, 0));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 200;
    move.motion.y = 900;
    window->handleEvent(move);
    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_RIGHT;
    up.button.x = 200;
    up.button.y = 900;
    window->handleEvent(up);
    engine::world().frame(1.f / 60);
    EXPECT_EQ(engine::input().mousePosition(), glm::vec3(200, kHeight - 900, 0));
    // The left button has been held since the first event, and releasing another button must not
    // end that press.
    EXPECT_TRUE(engine::input().getMouseButton(engine::Input::kPrimaryButton)) << "only the right button went up";
}

TEST_F(RenderTest, TheFirstFingerPlaysThePrimaryPointer) {
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    window->handleEvent(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    window->handleEvent(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)); // a second finger is not tracked
    engine::world().frame(1.f / 60);
    EXPECT_TRUE(engine::input().getMouseButtonDown(engine::Input::kPrimaryButton));
    // SDL gives finger positions as fractions of the window from its top left: 0.5 x 540 = 270 and
    // (1 - 0.25) x 960 = 720. The second finger's 0.9 must not replace them.
    EXPECT_EQ(engine::input().mousePosition(), glm::vec3(270, 720, 0));
    window->handleEvent(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    engine::world().frame(1.f / 60);
    // Lifting the second finger leaves the press alone, since the pointer belongs to finger 7
    // until that one goes up.
    EXPECT_TRUE(engine::input().getMouseButton(engine::Input::kPrimaryButton));
    window->handleEvent(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    engine::world().frame(1.f / 60);
    EXPECT_TRUE(engine::input().getMouseButtonUp(engine::Input::kPrimaryButton));
}

TEST_F(RenderTest, TheScreenSizeFollowsTheWindow) {
    engine::world().frame(1.f / 60);
    EXPECT_EQ(engine::Screen::width(), kWidth);
    EXPECT_EQ(engine::input().screenHeight(), kHeight);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 800);
    // The new size reaches the engine through the window's events, so they are polled before the
    // next frame is drawn.
    window->pollEvents();
    // The capture must take the new size too, or the picture would keep its old 540 x 960 pixels.
    const auto image = frame();
    EXPECT_EQ(engine::Screen::width(), 600);
    EXPECT_EQ(engine::Screen::height(), 800);
    EXPECT_EQ(engine::input().screenWidth(), 600);
    EXPECT_EQ(image.width, 600);
    EXPECT_EQ(image.height, 800);
}

} // namespace
} // namespace rendertest
