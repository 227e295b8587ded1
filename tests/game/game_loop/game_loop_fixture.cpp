/*
 * Boots the whole game for each test and drives it by frames, taps and a prepared player record.
 * JavaEnvironment starts the VM once, before the first test. SetUp then resets the state, boots,
 * runs the first frame and collects the answer to the SDK's initialisation. Answers arrive on
 * another thread, so tests call Settle before they check what an answer changed.
 */
#include "tests/game/game_loop/game_loop_fixture.h"

#include "app/game_boot.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/java/vm.h"
#include "engine/l10n/localization.h"
#include "engine/physics/layers.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/save_store.h"
#include "game/texts.h"
#include "tests/game/harness/game_harness.h"
#include "sdk/dispatch/main_thread_dispatcher.h"

namespace loop_test {

void JavaEnvironment::SetUp() {
    engine::java::VmOptions options = engine::java::VmOptions::fromEnvironment();
    // Replaces whatever class path the environment options held with the test SDK's jar.
    options.classPath = {HF_TEST_SDK_JAR};
    auto started = engine::java::startVm(options);
    // A fatal failure here keeps GoogleTest from running the tests, which could not work without
    // the VM.
    ASSERT_TRUE(started.ok()) << started.error();
}

void GameLoopTest::SetUp() {
    hf::test::resetGameState(dataDir.path(), 9);
    standin::Reset(standin::Reward::AfterItsDelay); // a reward keeps a short delay of its own

    ASSERT_TRUE(app::BootGame());
    ASSERT_TRUE(Hub().gameManager);
    Frames(1); // the manager's first frame: main page, map, skin preview, banner
    Settle();  // the SDK's answer to its initialisation
    // Last, after Settle, so that the calls made while booting are gone and a test's list starts
    // empty.
    standin::ClearCalls();
}

void GameLoopTest::TearDown() {
    // Waits for outstanding answers before the state they would reach is cleared. It is an
    // expectation, not an assertion, so the cleanup below runs even when the wait fails.
    EXPECT_TRUE(standin::AwaitIdle());
    hf::test::clearGameState();
    standin::Reset(standin::Reward::AfterItsDelay); // a reward keeps a short delay of its own
}

game::GameOverUI& GameLoopTest::GameOver() {
    auto* screen = dynamic_cast<game::GameOverUI*>(Manager().gameOverUI.get());
    EXPECT_TRUE(screen) << "the scene's win and loss screen is not a GameOverUI";
    return *screen;
}

game::StoreUI& GameLoopTest::Store() {
    auto* screen = dynamic_cast<game::StoreUI*>(Manager().storeUI.get());
    EXPECT_TRUE(screen) << "the scene's store is not a StoreUI";
    return *screen;
}

// A path without an object also counts as not shown.
bool GameLoopTest::Shown(std::string_view path) {
    engine::SceneObject* found = engine::world().find(path, true);
    return found && found->activeInHierarchy();
}

// A failed check leaves Tap without a click, but the calling test goes on to its next line.
void GameLoopTest::Tap(std::string_view path) {
    engine::SceneObject* found = engine::world().find(path, true);
    ASSERT_TRUE(found) << "no object at " << path;
    ASSERT_TRUE(found->activeInHierarchy()) << path << " is not shown";
    auto* button = found->getComponent<engine::Button>();
    ASSERT_TRUE(button) << path << " is not a button";
    ASSERT_TRUE(button->isInteractable()) << path << " is not interactable";
    button->click();
}

void GameLoopTest::Settle() {
    ASSERT_TRUE(standin::AwaitIdle());
    Frames(1);
}

game::UserData GameLoopTest::Stored() {
    auto stored = engine::storage::SaveStore::load<game::UserData>(game::texts::kSaveKey);
    EXPECT_TRUE(stored) << "no player record on disk";
    // Falls back to a default record so that the test can report its other mismatches too.
    return stored.value_or(game::UserData());
}

// Changes ownership only for the first owned.size() skins: {true} sets skin 0 and leaves the
// others as they were.
void GameLoopTest::SetUpRecord(int level, int coins, std::vector<bool> owned, int offerIndex) {
    game::UserData& record = Record();
    record.level = level;
    record.coin = coins;
    record.progressSkinIndex = offerIndex;
    // Guards the indexing below. When it fails, the record in memory is already changed but not
    // saved.
    ASSERT_LE(owned.size(), record.skinList.size());
    for (std::size_t i = 0; i < owned.size(); ++i) record.skinList[i].isHave = owned[i];
    Hub().SaveUserData();
}

std::vector<std::string> GameLoopTest::SdkMethods() {
    std::vector<std::string> methods;
    // `showRewardAd("RV_Skip", -1)` becomes `showRewardAd`; an entry without a parenthesis is kept
    // whole.
    for (const std::string& call : standin::Calls()) methods.push_back(call.substr(0, call.find('(')));
    return methods;
}

} // namespace loop_test
