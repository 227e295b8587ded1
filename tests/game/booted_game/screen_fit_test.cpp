// What a player sees, headless through the real scene at the window sizes the game must fit
// (tall phones to a landscape window): every screen's controls lie on the screen, controls and
// captions that belong apart do not overlap, and the store's skin preview shows inside the
// store's panel and never over a level in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/camera/camera.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/camera/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/rope/rope.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/player.h"
#include "game/screens/game_over_ui.h"
#include "tests/game/harness/game_harness.h"

using hf::test::GameHarness;

namespace {

// One window size in pixels, the parameter every ScreenFit test runs with.
struct WindowSize {
    int width, height;
};
// The first two share one shape, 9 to 16, at different scales; the third is narrower still, and
// the last is the only one wider than it is high.
constexpr WindowSize kWindowSizes[] = {{540, 960}, {720, 1280}, {1080, 2340}, {800, 600}};

constexpr const char* kStore = "Canvas/StoreUI/Content/Panel";

// "Canvas/StoreUI/..." from the scene's root.
std::string pathOf(const engine::SceneObject& o) {
    std::string path = o.name;
    // Each parent's name goes in front, so CloseButton grows to Panel/CloseButton and on until the
    // root is reached.
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->sceneObject().name + "/" + path;
    return path;
}

// The slack forgives rounding in the layout: with the default, a left edge at -0.4 still lies
// within a screen starting at 0, and one at -0.6 does not. An inner rectangle of size zero tests a
// single point.
bool within(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.5f) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}


// Both axes must overlap, and the comparisons are strict, so rectangles that merely share an edge
// do not count: spans 0 to 10 and 10 to 20 are apart.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

std::string describe(const engine::Rect& r) {
    // int() cuts towards zero, so an edge at -0.6 is printed as 0 even though it fails the check.
    return "[" + std::to_string(int(r.min.x)) + ", " + std::to_string(int(r.min.y)) + " .. " +
           std::to_string(int(r.max().x)) + ", " + std::to_string(int(r.max().y)) + "]";
}

class ScreenFit : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        // The harness is a member and therefore already constructed when the size is set; the
        // frames run below are the ones that lay the screens out at the new size.
        engine::Screen::setSize(GetParam().width, GetParam().height);
        // Input keeps a screen size of its own, and the two must agree for a touch to land where a
        // rectangle was measured.
        engine::input().setScreenSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(game.runUntil([&] { return !game.isShown("Canvas/LoadingUI"); }, 3.0));
        game.wait(0.5);
    }
    // The screen size is static and outlives the test, so it is put back for whatever runs next in
    // the process.
    void TearDown() override { engine::Screen::setSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight); }

    engine::Rect rectOf(const std::string& path) { return game.get(path).getComponent<engine::RectTransform>()->worldRect(); }
    // A Rect is built from its lowest corner and its size, not from two corners.
    engine::Rect screen() const { return {{0.f, 0.f}, {float(GetParam().width), float(GetParam().height)}}; }

    // Every shown button under `root` lies on the screen.
    void expectButtonsOnScreen(const std::string& root) {
        for (engine::Button* button : engine::world().findObjectsOfType<engine::Button>()) {
            engine::SceneObject& o = button->sceneObject();
            // rfind with position 0 is a prefix test, so Canvas/GameUI takes in its own
            // descendants but not those of Canvas/GameOverUI. Buttons on hidden screens are
            // skipped.
            if (!o.activeInHierarchy() || pathOf(o).rfind(root, 0) != 0) continue;
            const engine::Rect r = o.getComponent<engine::RectTransform>()->worldRect();
            EXPECT_TRUE(within(r, screen())) << pathOf(o) << " at " << describe(r) << " leaves the screen";
        }
    }

    GameHarness game;
};

TEST_P(ScreenFit, EveryScreensButtonsStayOnTheScreen) {
    expectButtonsOnScreen("Canvas/MainPageUI");
    game.tap("Canvas/MainPageUI/Content/StoreButton");
    // The waits let a screen's opening animation finish, since a rectangle measured part-way would
    // not be the final one.
    game.wait(0.5);
    expectButtonsOnScreen("Canvas/StoreUI");
    // Each screen is closed before the next is opened, because the following tap needs the main
    // page's buttons.
    game.tap("Canvas/StoreUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/SettingButton");
    game.wait(0.5);
    expectButtonsOnScreen("Canvas/SettingUI");
    game.tap("Canvas/SettingUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.5);
    expectButtonsOnScreen("Canvas/GameUI");
    auto* over = game.get("Canvas/GameOverUI").getComponent<game::GameOverUI>();
    // The result screen is called up directly instead of by playing a level, once for each
    // outcome.
    over->ShowUI(true);
    game.wait(3.5);
    expectButtonsOnScreen("Canvas/GameOverUI");
    over->ShowUI(false);
    game.wait(3.5);
    expectButtonsOnScreen("Canvas/GameOverUI");
}

TEST_P(ScreenFit, TheSkinPreviewShowsInTheStorePanelAndNeverOverALevel) {
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    // Collects the active renderers below SkinPreview that this camera's layers include. It goes
    // by layer alone and says nothing about whether a part falls inside the picture; that is
    // checked further down.
    auto previewDrawnBy = [&](const engine::Camera& camera) {
        std::vector<engine::MeshRenderer*> out;
        for (engine::MeshRenderer* r : engine::world().findObjectsOfType<engine::MeshRenderer>())
            if (r->sceneObject().activeInHierarchy() && pathOf(r->sceneObject()).rfind("SkinPreview/", 0) == 0 &&
                camera.draws(r->sceneObject().layer))
                out.push_back(r);
        return out;
    };
    EXPECT_TRUE(previewDrawnBy(*main).empty()) << "the main camera draws the preview over the main page";

    game.tap("Canvas/MainPageUI/Content/StoreButton");
    game.wait(0.5);
    const engine::Camera* previewCamera = nullptr;
    // The preview camera is recognised by what it draws and not by its name, and the pointer stays
    // null if no camera over the canvas qualifies.
    for (engine::Camera* c : engine::Camera::overCanvasCameras())
        if (!previewDrawnBy(*c).empty()) previewCamera = c;
    ASSERT_NE(previewCamera, nullptr) << "no camera draws the preview over the store";
    EXPECT_TRUE(previewDrawnBy(*main).empty());
    const engine::Rect view = rectOf(std::string(kStore) + "/SkinView");
    EXPECT_TRUE(within(view, rectOf(kStore)));
    const auto parts = previewDrawnBy(*previewCamera);
    // This also keeps the loop below from passing on an empty list.
    EXPECT_GE(parts.size(), 3u) << "the model's body, head and limbs";
    for (engine::MeshRenderer* part : parts) {
        const glm::vec3 at = previewCamera->worldToScreenPoint(part->transform().position());
        // A point behind the camera can still project into the rectangle, so its depth is checked
        // as well.
        EXPECT_GT(at.z, 0.f);
        // The part's origin is tested as a rectangle of size zero; the extent of its mesh is not
        // considered.
        EXPECT_TRUE(within({{at.x, at.y}, {0.f, 0.f}}, view)) << pathOf(part->sceneObject()) << " at (" << at.x << ", "
                                                            << at.y << ") is outside the preview area " << describe(view);
    }

    game.tap("Canvas/StoreUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.5);
    // All cameras are asked here, not just the main one and the preview's, so the preview cannot
    // reappear through another.
    for (engine::Camera* camera : engine::world().findObjectsOfType<engine::Camera>())
        EXPECT_TRUE(previewDrawnBy(*camera).empty()) << camera->sceneObject().name << " draws the preview during play";
}

// More skins than the list shows at once: the tiles lie in the list inside the panel, clear of
// the title, the preview and the coin counter; what lies outside the list is clipped away (not
// drawn there, not hit there), and dragging the list or moving its scroll bar scrolls the tiles.
TEST_P(ScreenFit, TheStoreListsItsSkinsInsideItsPanelAndScrollsThem) {
    game::GameSet& hub = game::GameSet::instance();
    // This has to be a copy: push_back may move the vector's storage, and a reference to its first
    // element would then dangle.
    const game::SkinConfig first = hub.matter->allSkin.front();
    for (int i = 0; i < 8; ++i) {
        game::SkinConfig more = first;
        more.ID = "extra_" + std::to_string(i);
        hub.matter->allSkin.push_back(more);
        // Each added skin gets a record entry under the same ID, extra_0 to extra_7, so the
        // configuration and the player's record stay matched. Both are filled before the store
        // opens.
        hub.userData.skinList.push_back({more.ID, false, 0});
    }
    game.tap("Canvas/MainPageUI/Content/StoreButton");
    game.wait(0.5);
    const std::string list = std::string(kStore) + "/SkinList";
    const engine::Rect panel = rectOf(kStore), view = rectOf(list);
    EXPECT_TRUE(within(view, panel));
    for (const char* apart : {"/Title", "/SkinView", "/UnlockButton", "/CoinsButton", "/CloseButton"})
        EXPECT_FALSE(overlap(view, rectOf(std::string(kStore) + apart))) << "the list runs into " << apart;
    EXPECT_FALSE(overlap(view, rectOf("Canvas/Cash"))) << "the coin counter is drawn over the list";

    engine::Transform& tiles = game.get(list + "/SkinButtons").transform();
    ASSERT_EQ(tiles.childCount(), hub.matter->allSkin.size());
    // The rectangle is read afresh on every call, because scrolling moves the tiles.
    auto tileRect = [&](std::size_t i) { return tiles.child(i)->sceneObject().getComponent<engine::RectTransform>()->worldRect(); };
    // Builds the current draw list and returns the clip of the tile's first item, or nothing if
    // the tile has no item. Tiles wholly below the list must therefore still be in the draw list
    // to pass the loop that uses this.
    auto clippedTo = [&](std::size_t i) -> std::optional<engine::Rect> {
        for (const engine::DrawItem& item : engine::buildDrawList())
            if (&item.graphic->sceneObject() == &tiles.child(i)->sceneObject()) return item.clip;
        return std::nullopt;
    };
    const std::size_t last = tiles.childCount() - 1;
    EXPECT_TRUE(within(tileRect(0), view)) << "the first tile shows at the top of the list";
    // Screen y grows upwards, so the list's lower edge must lie above the tile's upper edge: with
    // a list from 200 to 600, a tile whose top is at 150 starts below it.
    EXPECT_GT(view.min.y, tileRect(last).max().y) << "the last tile starts below the list";
    for (std::size_t i = 0; i <= last; ++i) {
        const auto clip = clippedTo(i);
        ASSERT_TRUE(clip) << "tile " << i << " is drawn unclipped";
        EXPECT_TRUE(within(*clip, view));
    }
    // The ray may hit something else or nothing; it just must not return the clipped tile.
    EXPECT_NE(engine::raycastScreenPoint(tileRect(last).center()), &tiles.child(last)->sceneObject())
        << "a tile below the list can be tapped through the panel";

    // Dragging the list upwards brings later tiles in.
    const float firstTop = tileRect(0).max().y;
    // The drag runs from 30% of the list's height below its centre to 30% above, 60% in all. For a
    // list 400 high that is 240 pixels, and the check asks for more than 120.
    game.drag(view.center() - glm::vec2(0, view.size.y * 0.3f), view.center() + glm::vec2(0, view.size.y * 0.3f), 10);
    game.frames(2);
    EXPECT_GT(tileRect(0).max().y, firstTop + view.size.y * 0.3f) << "the list did not follow the drag";
    auto* bar = game.get(std::string(kStore) + "/SkinScrollbar").getComponent<engine::Scrollbar>();
    ASSERT_NE(bar, nullptr);
    // The bar stands at 1 at the top of the list and at 0 at its end, so scrolling down must lower
    // it.
    EXPECT_LT(bar->value, 1.f);
    EXPECT_TRUE(game.isShown(std::string(kStore) + "/Up"));

    // The scroll bar at its end shows the last tile in the list, where a tap reaches it.
    bar->setValue(0.f);
    game.frames(2);
    EXPECT_TRUE(within(tileRect(last), view, 1.f)) << describe(tileRect(last)) << " not in " << describe(view);
    // The same ray that had to miss this tile before must now hit it, so clipping hides it from
    // touches only while it is outside the list.
    EXPECT_EQ(engine::raycastScreenPoint(tileRect(last).center()), &tiles.child(last)->sceneObject());
}

// Controls and captions that belong apart: the coin counter and the retry button in play, the
// triple button's caption and the collect button, and the claim panel covers the win panel.
TEST_P(ScreenFit, CountersCaptionsAndButtonsDoNotRunIntoEachOther) {
    game.tap("Canvas/MainPageUI/Content/StartButton");
    // The coins are written to the record before the wait, so the counter has frames in which to
    // show the wider number before it is measured.
    game::GameSet::instance().userData.coin = 999; // three digits
    game.wait(0.5);
    EXPECT_FALSE(overlap(rectOf("Canvas/Cash"), rectOf("Canvas/GameUI/Content/RetryButton")))
        << describe(rectOf("Canvas/Cash")) << " and " << describe(rectOf("Canvas/GameUI/Content/RetryButton"));
    EXPECT_FALSE(overlap(rectOf("Canvas/Level"), rectOf("Canvas/GameUI/Content/RetryButton")));

    auto* over = game.get("Canvas/GameOverUI").getComponent<game::GameOverUI>();
    game::GameSet::instance().userData.level = 3; // the fourth level's win offers a new skin
    over->ShowUI(true);
    game.wait(3.5);
    const std::string win = "Canvas/GameOverUI/Content/WinPanel";
    // A hidden control still has a rectangle, so the comparisons below mean something only once
    // the button is known to show.
    ASSERT_TRUE(game.isShown(win + "/CollectButton"));
    EXPECT_FALSE(overlap(rectOf(win + "/CollectButton"), rectOf(win + "/TripleButton/Amount")));
    EXPECT_FALSE(overlap(rectOf(win + "/CollectButton"), rectOf(win + "/TripleButton")));
    EXPECT_FALSE(overlap(rectOf(win + "/CollectButton"), rectOf(win + "/HomeButton")));
    EXPECT_FALSE(overlap(rectOf(win + "/SkinProgress"), rectOf(win + "/TripleButton")));
    ASSERT_TRUE(game.isShown(win + "/SkinClaim"));
    // The order of the arguments matters: each control must lie inside the claim panel, which is
    // what covering it means.
    for (const char* under : {"/HomeButton", "/CollectButton", "/TripleButton", "/Title"})
        EXPECT_TRUE(within(rectOf(win + under), rectOf(win + "/SkinClaim"))) << under << " shows beside the claim panel";
}

// The first level's hint: the line and the hand's stroke cross the rope above the hero, not his
// body.
TEST_P(ScreenFit, TheFirstLevelsHintCrossesTheRopeAboveTheHero) {
    // Levels count from 0, so this is the one labelled 1. It is set before Start so that play
    // opens on it.
    game::GameSet::instance().userData.level = 0;
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.35); // the screen's pop-in; the hand's first stroke is under way
    const auto ropes = engine::world().findObjectsOfType<engine::rope::Rope>();
    game::Player* hero = game::GameSet::instance().gameManager->player.get();
    ASSERT_NE(hero, nullptr);
    const engine::Camera& camera = *engine::Camera::main();
    // Turning the result into a vec2 drops the depth and keeps the screen position.
    const glm::vec2 heroAt(camera.worldToScreenPoint(hero->transform().position()));
    const engine::Rect line = rectOf("Canvas/GameUI/Content/HintLine");
    // The hero's rope: its particles straight above him.
    const engine::rope::Rope* heroRope = nullptr;
    // A level can hold several ropes; the hero's is the one whose first particle is less than one
    // world unit to either side of him.
    for (const engine::rope::Rope* rope : ropes)
        if (std::abs(rope->position(0).x - hero->transform().position().x) < 1.f) heroRope = rope;
    ASSERT_NE(heroRope, nullptr);
    const glm::vec3 top = heroRope->position(0), bottom = heroRope->position(heroRope->activeParticleCount() - 1);
    // Either end of the rope may be the upper one, so the higher of the two is projected: with
    // ends at heights 1 and 5, the one at 5 is used.
    const float ropeTop = camera.worldToScreenPoint(top.y > bottom.y ? top : bottom).y;
    const float ropeX = camera.worldToScreenPoint(top).x;
    // The margin is 8% of the window's height and so scales with it: about 77 pixels at 960 and 48
    // at 600.
    const float aboveHead = heroAt.y + 0.08f * float(GetParam().height);
    EXPECT_GT(line.center().y, aboveHead) << "the hint line crosses the hero";
    EXPECT_LT(line.center().y, ropeTop) << "the hint line lies above the rope";
    // The sideways tolerance is 2% of the width, about 11 pixels at 540.
    EXPECT_NEAR(line.center().x, ropeX, 0.02f * float(GetParam().width));

    // Where the hand's stroke crosses the rope.
    float crossing = -1.f, nearest = 1e9f;
    for (int frame = 0; frame < 100; ++frame) { // a whole stroke takes 1.5 s
        const glm::vec2 hand = rectOf("Canvas/GameUI/Content/HintHand").center();
        // Keeps the height of the hand at the frame where it is closest to the rope sideways. With
        // the rope at x 270, a hand at 240 stores 30, one at 268 replaces it with 2, and one at
        // 290 is ignored. The comma puts both assignments under the if.
        if (std::abs(hand.x - ropeX) < nearest) nearest = std::abs(hand.x - ropeX), crossing = hand.y;
        game.frames(1);
    }
    // This comes first because the crossing height means nothing unless the hand really came near
    // the rope.
    EXPECT_LT(nearest, 0.02f * float(GetParam().width)) << "the hand's stroke does not reach the rope";
    EXPECT_GT(crossing, aboveHead) << "the hand crosses the hero's body";
    EXPECT_LT(crossing, ropeTop);
}

// The generated names, such as 540x960, show which size failed; they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFit, testing::ValuesIn(kWindowSizes), [](const testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

} // namespace
