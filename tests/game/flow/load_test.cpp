// The loading screen waits for its bar and for start-up.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/data/game_set.h"
#include "game/flow/loading_screen.h"
#include "game/texts.h"
#include "tests/game/flow_support/flow_fixture.h"

namespace {

using flow_test::FlowTest;

// Steps simulated time over a loading screen that has only a bar, and checks the two conditions
// for hiding it: the bar has reached 0.9 and start-up is ready. Either may come first, and the
// screen goes only when both hold. SetUp links the bar to the component before any frame runs.
class LoadTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::SceneObject& screen = engine::world().createObject("Loading");
        bar = &engine::world().createObject("Bar", &screen.transform()).addComponent<engine::Image>();
        load = &screen.addComponent<game::Load>();
        load->jindubar = bar;
    }
    engine::Image* bar = nullptr;
    game::Load* load = nullptr;
};

TEST_F(LoadTest, TheBarStopsAtNineTenthsAndTheScreenWaitsForStartUp) {
    engine::world().runSeconds(0.25);
    EXPECT_GT(bar->fillAmount, 0.1f);
    EXPECT_LT(bar->fillAmount, 0.85f);
    EXPECT_FALSE(load->com);
    engine::world().runSeconds(1.0);
    EXPECT_TRUE(load->com);
    EXPECT_FLOAT_EQ(load->jinduCount, 0.9f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.9f);
    engine::world().runSeconds(2.0);
    EXPECT_TRUE(load->sceneObject().activeSelf()) << "start-up has not run: the screen stays";

    StartUp();
    engine::log::Capture log;
    // The bar arrived long ago, so the first frame after start-up must hide the screen.
    Frames(1);
    EXPECT_FALSE(load->sceneObject().activeSelf());
    EXPECT_TRUE(log.contains(game::texts::kLogLoadingDone));
}

TEST_F(LoadTest, ReadyStartUpStillWaitsForTheBar) {
    StartUp();
    // Three frames are far too short for the bar; the 0.6 seconds below are enough.
    Frames(3);
    EXPECT_TRUE(load->sceneObject().activeSelf()) << "the bar has not arrived yet";
    engine::world().runSeconds(0.6);
    EXPECT_FALSE(load->sceneObject().activeSelf());
}

TEST_F(LoadTest, TheBarStartsFromItsSceneValue) {
    // Set before the first frame, this value is where the bar goes on from; it still stops at 0.9.
    load->jinduCount = 0.5f;
    Frames(1);
    EXPECT_GE(bar->fillAmount, 0.5f);
    engine::world().runSeconds(1.0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.9f);
}

} // namespace
