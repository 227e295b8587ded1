// The game screen: touches and drags move the knife target onto knife surfaces under the
// pointer, the trail hides while the target jumps, showing the screen reports the level start
// and asks for the banner, the first level plays its hand hint, and retry reports and rebuilds.
#include <gmock/gmock.h>

#include "engine/anim/trail_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_texts.h"
#include "engine/storage/save_store.h"
#include "game/flow/game_manager.h"
#include "game/input/joysticks_panel.h"
#include "game/screens/game_ui.h"
#include "game/texts.h"
#include "screens_fixture.h"
#include "tests/support/vector_expect.h"

namespace gamescreens {
namespace {

using testing::ElementsAre;

constexpr int kKnifeLayer = 8;
// Well outside the 4 x 4 surfaces the tests put round x = 0, y = 0, so a target still here has
// clearly not been moved by a touch.
constexpr glm::vec3 kParked{16, 10, 0};
constexpr glm::vec2 kCentre{540, 960}; // screen pixels: straight ahead of the camera
constexpr glm::vec3 kHandStart{100, -50, 0};

// The level number is the stored level plus one: a stored level of 3 is reported as 4, so callers
// pass the number already raised.
std::string levelLine(std::string_view prefix, int level) { return std::string(prefix) + std::to_string(level); }

// Builds by hand the part of the scene the game screen works on: camera, canvas, touch panel,
// hint, knife target and trail. The objects belong to the world, and the raw pointers kept here
// only refer to them.
class GameScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The layer gets its name before the screen exists, so that a lookup by that name finds
        // layer 8.
        engine::Layers::setName(kKnifeLayer, std::string(game::texts::kKnifeLayer));
        auto& camera = makeNode("Main Camera");
        camera.tag = engine::render_texts::kMainCameraTag;
        camera.transform().setPosition({0, 0, -35});
        camera.addComponent<engine::Camera>();

        auto& canvas = makeCanvas();
        screen = &makeScreen<game::GameUI>("GameUI", &canvas);
        for (engine::SceneObject* o : {&screen->sceneObject(), &screen->allUI->sceneObject()}) fill(o->getComponent<engine::RectTransform>());
        auto& area = makeNode("TouchArea", &screen->allUI->sceneObject());
        fill(&area.addComponent<engine::RectTransform>());
        area.addComponent<engine::Image>();
        auto& panelObject = makeNode("Panel", &area);
        panelObject.addComponent<engine::RectTransform>().sizeDelta = {200, 200};
        panel = &panelObject.addComponent<game::JoysticksPanel>();
        // The panel's references and the screen's own are all filled in before the first frame
        // runs at the end of SetUp, because that is when the two connect to each other.
        panel->isMove = true;
        panel->mainCanvas = canvas.getComponent<engine::RectTransform>();
        panel->rectTransform = &makeNode("Base", &area).addComponent<engine::RectTransform>();
        panel->handlerbarRect = &makeNode("Handle", &area).addComponent<engine::RectTransform>();
        panel->barRect = &makeNode("Knob", &area).addComponent<engine::RectTransform>();
        screen->touch = panel;

        auto& hint = makeNode("Hint", &screen->allUI->sceneObject());
        screen->xian = &makeNode("Line", &hint).transform();
        screen->hand = &makeNode("Hand", &hint).transform();
        screen->hand->localPosition = kHandStart;
        // Both parts of the hint start switched off, so a test that finds them active knows that
        // showing the screen did it.
        for (auto* t : {screen->xian.get(), screen->hand.get()}) t->sceneObject().setActive(false);

        auto& target = makeNode("KnifeTarget");
        target.transform().setPosition(kParked);
        screen->Tar = &target.transform();
        // The trail sits on a child of the target, so hiding it leaves the target itself active
        // and movable.
        auto& knife = makeNode("Knife", &target);
        trail = &knife.addComponent<engine::TrailRenderer>();
        screen->dao = trail;
        frames(1); // first frame: the panel hooks in, the screen takes the panel's callbacks
    }

    // Stretches the rect over its whole parent: the anchors sit at the parent's opposite corners
    // and sizeDelta adds nothing to the span between them.
    static void fill(engine::RectTransform* rect) {
        rect->anchorMin = glm::vec2(0.f);
        rect->anchorMax = glm::vec2(1.f);
        rect->sizeDelta = glm::vec2(0.f);
    }
    // A static 4 x 4 box facing the camera, its front face at z = zCentre - 0.5.
    static engine::SceneObject& surface(const std::string& name, glm::vec3 centre, int layer, std::string tag) {
        auto& o = makeNode(name);
        o.layer = layer;
        o.tag = std::move(tag);
        o.transform().setPosition(centre);
        o.addComponent<engine::BoxCollider>().size = {4, 4, 1};
        // Surfaces are made after SetUp has run its frame, so the new position is handed to the
        // physics world here; a ray cast on the next touch then meets the box where it was placed.
        engine::world().system<engine::PhysicsWorld>().syncTransforms();
        return o;
    }
    static engine::SceneObject& knifeSurface(glm::vec3 centre = glm::vec3(0.f)) {
        return surface("KnifeSurface", centre, kKnifeLayer, std::string(game::texts::kKnifeSurfaceTag));
    }
    // The world point of the surface's front face under a screen pixel.
    static glm::vec3 frontFaceUnder(glm::vec2 pixel, float zFront) {
        // Solves the ray for the plane z = zFront. A ray from z = -35 with direction z = 1 reaches
        // zFront = -0.5 at 34.5 units. The ray must not run parallel to the plane, or the division
        // is by zero.
        const engine::Ray ray = engine::Camera::main()->screenPointToRay({pixel, 0});
        return ray.point((zFront - ray.origin.z) / ray.direction.z);
    }
    // Reads the trail object's own switch, not whether its parents are active.
    bool trailShown() const { return trail->sceneObject().activeSelf(); }
    glm::vec3 target() const { return screen->Tar->position(); }

    game::GameUI* screen = nullptr;
    game::JoysticksPanel* panel = nullptr;
    engine::TrailRenderer* trail = nullptr;
};

// ---------------------------------------------------------------- the knife target

struct SurfaceCase {
    const char* name;
    int layer;
    bool tagged;
    // Centre of the box; the face that the ray meets lies 0.5 nearer to the camera.
    float z;
    bool moves;
};

// The last two cases enclose the reach of the touch ray. With the camera at z = -35, the box at 60
// has its front face at 59.5, which is 94.5 units away and still hit; the box at 70 has it at
// 69.5, which is 104.5 units away and missed.
class KnifeSurfaceTest : public GameScreenTest, public testing::WithParamInterface<SurfaceCase> {};

TEST_P(KnifeSurfaceTest, ATouchMovesTheTargetOnlyOntoAKnifeSurfaceWithinReach) {
    const SurfaceCase c = GetParam();
    surface("Surface", {0, 0, c.z}, c.layer, c.tagged ? std::string(game::texts::kKnifeSurfaceTag) : "Untagged");
    in().injectPointerDown(kCentre);
    frames(1);

    // The press is noted even when no surface lies under the pointer.
    EXPECT_TRUE(screen->click);
    const glm::vec3 hit = frontFaceUnder(kCentre, c.z - 0.5f);
    EXPECT_VEC3_NEAR(target(), c.moves ? hit : kParked);
    // On a hit bag holds the world point, the same one the target moves to; on a miss it holds the
    // raw screen pixel with z = 0. Its unit therefore depends on the outcome.
    EXPECT_VEC3_NEAR(screen->bag, c.moves ? hit : glm::vec3(kCentre, 0));
    // Hit or not, the trail hides while the target jumps and comes back 0.1 s later.
    EXPECT_FLOAT_EQ(trail->time, 0.2f);
    EXPECT_FALSE(trailShown());
    seconds(0.125);
    EXPECT_TRUE(trailShown());
}

// The second and third cases show that neither the layer nor the tag is enough alone: a surface
// needs both.
INSTANTIATE_TEST_SUITE_P(Surfaces, KnifeSurfaceTest,
                         testing::Values(SurfaceCase{"KnifeSurface", kKnifeLayer, true, 0, true},
                                         SurfaceCase{"UntaggedOnKnifeLayer", kKnifeLayer, false, 0, false},
                                         SurfaceCase{"TaggedOnDefaultLayer", 0, true, 0, false},
                                         SurfaceCase{"KnifeSurfaceWithinReach", kKnifeLayer, true, 60, true},
                                         SurfaceCase{"KnifeSurfaceBeyondReach", kKnifeLayer, true, 70, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreenTest, DragsMoveTheTargetOverTheSurfaceAndKeepItWhereTheSurfaceEnds) {
    knifeSurface();
    in().injectPointerDown(kCentre);
    frames(1);
    // The touch has already set the time to 0.2. Writing 5 here, and again before the second drag,
    // makes sure that the 0.2 read afterwards comes from the drag itself.
    trail->time = 5;

    const glm::vec2 onSurface = kCentre + glm::vec2(0, 60);
    in().injectPointerMove(onSurface);
    frames(1);
    EXPECT_VEC3_NEAR(target(), frontFaceUnder(onSurface, -0.5f));
    EXPECT_FLOAT_EQ(trail->time, 0.2f);

    trail->time = 5;
    in().injectPointerMove({1000, 1800}); // beyond the surface's edge
    frames(1);
    // A drag that misses leaves the target at its last hit, while bag follows the pointer in
    // pixels.
    EXPECT_VEC3_NEAR(target(), frontFaceUnder(onSurface, -0.5f));
    EXPECT_VEC3_NEAR(screen->bag, glm::vec3(1000, 1800, 0));
    EXPECT_FLOAT_EQ(trail->time, 0.2f); // whether or not the ray hit
}

TEST_F(GameScreenTest, ReleasingHidesTheTrailAtOnceAndThePendingReturnShowsItWithAShortLife) {
    knifeSurface();
    in().injectPointerDown(kCentre);
    frames(1);
    in().injectPointerUp(kCentre);
    frames(1);
    EXPECT_FALSE(screen->click);
    EXPECT_FALSE(trailShown());
    EXPECT_FLOAT_EQ(trail->time, 0.001f);
    seconds(0.125);
    EXPECT_TRUE(trailShown());
    EXPECT_FLOAT_EQ(trail->time, 0.001f);
}

TEST_F(GameScreenTest, ATouchAfterTheTrailCameBackHidesItAgain) {
    knifeSurface();
    // The second pass matters here: it shows that the return of the trail is armed by each touch
    // and not just by the first.
    for (int touch = 0; touch < 2; ++touch) {
        SCOPED_TRACE(touch);
        in().injectPointerDown(kCentre);
        frames(1);
        EXPECT_FALSE(trailShown());
        seconds(0.125);
        EXPECT_TRUE(trailShown());
        in().injectPointerUp(kCentre);
        frames(1);
        EXPECT_FALSE(trailShown());
        // Longer than the 0.1 s delay, so the next touch does not start with a return still
        // pending.
        seconds(0.25);
    }
}

// ---------------------------------------------------------------- showing the screen

class ShowGameScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        auto& o = makeNode("GameManager");
        o.setActive(false); // its own hooks stay out of the way
        manager = &o.addComponent<game::GameManager>();
        // Showing the screen hands the knife target to the manager it finds in the hub, so the hub
        // must know the manager before a test calls ShowUI.
        hub().gameManager = manager;
        // Target and screen are switched off so that the tests can see ShowUI switch them on.
        screen->Tar->sceneObject().setActive(false);
        screen->HideUI();
        // Drops what the setup recorded, because the tests compare complete lists of requests.
        log.clear();
    }
    game::GameManager* manager = nullptr;
};

TEST_F(ShowGameScreenTest, ShowingReportsTheLevelStartAsksForTheBannerAndArmsTheTarget) {
    hub().userData.level = 3;
    screen->ShowUI();
    EXPECT_TRUE(screen->sceneObject().activeSelf());
    // Must be read before any frame runs, as the pop-in starts from scale 0 and grows from there.
    EXPECT_EQ(screen->allUI->localScale, glm::vec3(0.f)); // the base pop-in
    EXPECT_THAT(sdkRequests(), ElementsAre(levelLine(sdk::texts::impl::kLevelStart, 4), "LevelStart",
                                           std::string(sdk::texts::java::kShowBannerAd)));
    EXPECT_TRUE(screen->Tar->sceneObject().activeSelf());
    EXPECT_EQ(manager->nowTar.get(), screen->Tar.get());
    // As long as the whole hint of the first level. By then a hint would have hidden itself again,
    // so the position is checked too: a hand that had played would have been left at its end
    // point, not at its start.
    seconds(5);
    EXPECT_FALSE(screen->hand->sceneObject().activeSelf()); // no hint after the first level
    EXPECT_EQ(screen->hand->localPosition, kHandStart);
}

// The timeline is three plays of 1.5 s, then 0.5 s of shrinking, with both parts hidden at 5 s.
TEST_F(ShowGameScreenTest, TheFirstLevelPlaysTheHandHintThreeTimesThenShrinksAndHidesIt) {
    hub().userData.level = 0;
    screen->ShowUI();
    EXPECT_THAT(sdkRequests(), testing::Contains(levelLine(sdk::texts::impl::kLevelStart, 1)));
    EXPECT_TRUE(screen->xian->sceneObject().activeSelf());
    EXPECT_TRUE(screen->hand->sceneObject().activeSelf());

    // Halfway through the first play. Another 1.5 s leads to 2.25 s, the same phase of the second
    // play, so the two positions must match.
    seconds(0.75);
    const glm::vec3 midFirstPlay = screen->hand->localPosition;
    EXPECT_NE(midFirstPlay, kHandStart);
    seconds(1.5);
    EXPECT_VEC3_NEAR(screen->hand->localPosition, midFirstPlay); // each play restarts from the start
    seconds(2.25);                                                // 4.5 s: the third play ends
    EXPECT_VEC3_NEAR(screen->hand->localPosition, glm::vec3(-157, 233, 0));
    EXPECT_EQ(screen->hand->localScale, glm::vec3(1.f));

    // Stops one frame short of the end of the shrinking: both parts still have some size, and the
    // single frame that follows brings them to 0 and hides them.
    seconds(0.5 - kFrame);
    EXPECT_TRUE(screen->hand->sceneObject().activeSelf());
    EXPECT_GT(screen->hand->localScale.x, 0.f);
    EXPECT_GT(screen->xian->localScale.x, 0.f);
    frames(1);
    EXPECT_FALSE(screen->hand->sceneObject().activeSelf());
    EXPECT_FALSE(screen->xian->sceneObject().activeSelf());
    EXPECT_EQ(screen->hand->localScale, glm::vec3(0.f));
    EXPECT_EQ(screen->xian->localScale, glm::vec3(0.f));

    // Not restored: a later showing on the first level brings the hint back at scale 0.
    screen->HideUI();
    screen->ShowUI();
    EXPECT_TRUE(screen->hand->sceneObject().activeSelf());
    EXPECT_EQ(screen->hand->localScale, glm::vec3(0.f));
    EXPECT_EQ(screen->hand->localPosition, glm::vec3(-157, 233, 0));
}

// ---------------------------------------------------------------- retry

TEST_F(ShowGameScreenTest, RetryRequestsTheInterstitialReportsARetryAndANewStartAndRebuilds) {
    hub().userData.level = 2;
    // The hub gets a changed copy, so the object it held before keeps its own list of maps.
    auto matter = std::make_shared<game::Matter>(*hub().matter);
    matter->allMap_Url = {"maps/missing.json"};
    hub().matter = matter;
    screen->Tar->sceneObject().setActive(true);
    // Moved off the parking place first; otherwise finding the target there after the restart
    // would prove nothing.
    screen->Tar->setPosition({1, 2, 3});
    // Set by hand because this test does not go through ShowUI, which otherwise gives the manager
    // its target.
    manager->nowTar = screen->Tar;
    screen->sceneObject().setActive(true);

    screen->Restart();
    // Taken with no frame run after Restart, so all of these requests are made within the call
    // itself.
    const std::vector<std::string> requests = sdkRequests();
    // The order counts as well as the content: the interstitial comes first, and the old attempt
    // is closed before the new one is opened. Both name level 3 for the stored level 2, since a
    // retry does not advance the level.
    const std::vector<std::string> expected = {std::string(sdk::texts::java::kShowInterstitialAd),
                                               levelLine(sdk::texts::impl::kLevelEnd, 3) +
                                                   std::string(sdk::texts::impl::kLevelEndTextSeparator) + "StageRetry",
                                               "LevelEnd",
                                               // the click sound's vibration
                                               std::string(sdk::texts::java::kShake),
                                               levelLine(sdk::texts::impl::kLevelStart, 3), "LevelStart"};
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(played(kClick), 1);
    EXPECT_VEC3_NEAR(target(), kParked); // the manager's restart parked the knife target
    EXPECT_EQ(hub().userData.interstitialCount, 1);
    // Read back from the store, which shows that Restart saves the raised count and does not only
    // change it in memory.
    const auto stored = engine::storage::SaveStore::load<game::UserData>(game::texts::kSaveKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->interstitialCount, 1);
    EXPECT_TRUE(screen->sceneObject().activeSelf()); // the screen stays shown
}

} // namespace
} // namespace gamescreens
