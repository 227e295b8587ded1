// The scene as the renderer draws it before and after a swipe across it: the cut pieces and the
// green line of the swipe show. Writes both pictures as PNG when HF_SCREENSHOT_DIR is set.
#include "demo_fixture.h"
#include "tests/support/offscreen_view.h"

using namespace meshsplit_test;

namespace {

class DemoSceneDrawn : public DemoScene {
protected:
    void SetUp() override {
        std::string error;
        if (!view_.open(540, 960, error)) GTEST_SKIP() << "no OpenGL context here: " << error;
        DemoScene::SetUp();
        headless = false;
        view_.renderer();
    }

    engine::render::Image capture(const char* name) {
        engine::render::Image image = view_.capture([&] { frames(1); });
        if (image.width > 0) hf::test::OffscreenView::keep(image, name);
        return image;
    }
    // Pixels that are plainly the line's green.
    static int greenPixels(const engine::render::Image& image) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const auto p = image.pixel(x, y);
                n += p.g > 200 && p.r < 60 && p.b < 60;
            }
        return n;
    }
    // Pixels that differ clearly between two pictures of one size.
    static int changedPixels(const engine::render::Image& a, const engine::render::Image& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const glm::ivec4 d = glm::ivec4(a.pixel(x, y)) - glm::ivec4(b.pixel(x, y));
                n += std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 60;
            }
        return n;
    }

    hf::test::OffscreenView view_;
};

TEST_F(DemoSceneDrawn, CutPiecesAndTheSwipeLineShowAfterASwipe) {
    frames(60);
    const engine::render::Image before = capture("meshsplit_before");
    EXPECT_EQ(greenPixels(before), 0);

    // One steep swipe through each object, so that its upper piece slides off the lower one.
    for (const char* name : {"Box", "Sphere", "Pebble"}) {
        const glm::vec2 centre = screenOf(name);
        swipe(centre + glm::vec2(-60, 110), centre + glm::vec2(60, -110));
        EXPECT_EQ(named(name).size(), 2u) << name;
    }
    frames(45); // the pieces fall apart
    const engine::render::Image after = capture("meshsplit_after");
    EXPECT_GT(greenPixels(after), 100);                     // the swipe's line
    EXPECT_GT(changedPixels(before, after), before.width * 4); // the objects came apart
}

} // namespace
