// The sample screen as the renderer draws it at several portrait window sizes: every button and
// the native area lie inside the frame, drawn in their own colours. With HF_SCREENSHOT_DIR set
// the frames are kept there as PNG files.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "tests/sdk/jvm_test_support.h"
#include "tests/support/offscreen_view.h"

namespace {

struct Size {
    int width, height;
};
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// The mean colour of the middle of a canvas object's rectangle (screen y grows upwards).
glm::vec3 MiddleColour(const engine::render::Image& image, const engine::Rect& r) {
    const int x0 = int(r.min.x + r.width() * 0.1f), x1 = int(r.max().x - r.width() * 0.1f);
    const int y0 = image.height - int(r.min.y + r.height() * 0.12f);
    const int y1 = image.height - int(r.max().y - r.height() * 0.12f);
    glm::vec3 sum(0);
    int n = 0;
    // Only a band near the top: the label's letters sit in the middle rows.
    for (int y = y1; y < y1 + std::max(1, (y0 - y1) / 6); ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const glm::u8vec4 p = image.pixel(x, y);
            sum += glm::vec3(p.r, p.g, p.b);
        }
    return n ? sum / float(n) / 255.f : glm::vec3(-1);
}

class DemoScreenshots : public sdk_test::JvmSdkTest, public ::testing::WithParamInterface<Size> {};

TEST_P(DemoScreenshots, EveryButtonAndTheNativeAreaAreDrawnInsideTheFrame) {
    std::string error;
    const Size size = GetParam();
    hf::test::OffscreenView view;
    if (!view.open(size.width, size.height, error)) GTEST_SKIP() << "no OpenGL context here: " << error;

    engine::assets::Resources::setResourcesRoot(HF_BUILT_RESOURCES_DIR);
    ASSERT_TRUE(view.renderer().hasFont()) << "the renderer reads the labels' font from the resources";
    engine::world().system<engine::EventSystem>();
    auto scene = engine::assets::Resources::loadJson("scenes/SdkDemo.json");
    ASSERT_TRUE(scene);
    engine::data::loadScene(*scene, "scenes/SdkDemo.json");
    SettleAndFrame();
    SettleAndFrame();
    const engine::render::Image image = view.capture([&] { Frame(); });
    ASSERT_EQ(image.width, size.width);
    ASSERT_EQ(image.height, size.height);
    hf::test::OffscreenView::keep(image, "sdk_demo_" + std::to_string(size.width) + "x" + std::to_string(size.height));

    const glm::vec3 buttonColour(0.22f, 0.42f, 0.75f), areaColour(0.75f, 0.75f, 0.72f);
    auto* buttons = engine::world().find("Canvas/SdkDemo/Buttons", true);
    ASSERT_NE(buttons, nullptr);
    std::vector<engine::RectTransform*> rects;
    for (engine::Transform* child : buttons->transform().children())
        rects.push_back(child->sceneObject().getComponent<engine::RectTransform>());
    rects.push_back(engine::world().find("Canvas/SdkDemo/NativeArea", true)->getComponent<engine::RectTransform>());
    ASSERT_EQ(rects.size(), 33u);
    const engine::Rect title =
        engine::world().find("Canvas/SdkDemo/Title", true)->getComponent<engine::RectTransform>()->worldRect();
    EXPECT_GT(title.min.y, rects.front()->worldRect().max().y) << "the title overlaps the buttons";
    engine::Rect previous{};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const engine::Rect r = rects[i]->worldRect();
        const std::string name = rects[i]->sceneObject().name;
        EXPECT_GE(r.min.x, 0) << name;
        EXPECT_GE(r.min.y, 0) << name;
        EXPECT_LE(r.max().x, float(size.width)) << name;
        EXPECT_LE(r.max().y, float(size.height)) << name;
        const glm::vec3 expected = i + 1 == rects.size() ? areaColour : buttonColour;
        const glm::vec3 seen = MiddleColour(image, r);
        EXPECT_LT(glm::distance(seen, expected), 0.05f) << name << " drawn as " << seen.r << ", " << seen.g << ", " << seen.b;
        if (i + 1 == rects.size()) {
            EXPECT_LT(r.max().y, previous.min.y) << "the native area overlaps the buttons";
        }
        previous = r;
    }
    // The view resets the world as it goes: the renderer goes before its window.
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, DemoScreenshots,
                         ::testing::Values(Size{540, 960}, Size{720, 1280}, Size{450, 975}, Size{600, 1000}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
