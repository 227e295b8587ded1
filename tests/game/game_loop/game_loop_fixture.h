#pragma once
// The game as it ships, headless: booted as the app boots it from the built resources folder
// (the game scene, the configuration asset and the archive), with the player record
// in a temporary data folder, and the SDK through the Java VM and the publisher's stand-in,
// which answers on its own thread. Buttons are tapped by their path in the scene.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/data/user_data.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/screens/game_over_ui.h"
#include "game/screens/store_ui.h"
#include "tests/sdk/standin_controls.h"
#include "tests/support/temp_dir.h"

namespace loop_test {

// Starts the test program's VM with the SDK's jar; registered as a global environment.
class JavaEnvironment : public testing::Environment {
public:
    void SetUp() override;
};

// The stand-in's controls.
namespace standin = sdk_test::standin;

class GameLoopTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static game::GameSet& Hub() { return game::GameSet::instance(); }
    static game::UserData& Record() { return Hub().userData; }
    static game::GameManager& Manager() { return *Hub().gameManager; }
    static game::GameOverUI& GameOver();
    static game::StoreUI& Store();

    // The object at `path`, inactive ones too; null when there is none.
    static engine::SceneObject* Find(std::string_view path) { return engine::world().find(path, true); }
    static bool Shown(std::string_view path);
    // Clicks the button at `path`, which must be shown and interactable.
    static void Tap(std::string_view path);
    static void Frames(int count) { engine::world().runFrames(count); }
    static void Seconds(double seconds) { engine::world().runSeconds(seconds); }
    // Lets the stand-in deliver its answers, then runs the frame that hands them to the game.
    static void Settle();
    // The record as stored on disk.
    static game::UserData Stored();
    // Sets the record's level and skins as a test needs them, saved.
    static void SetUpRecord(int level, int coins, std::vector<bool> owned, int offerIndex = 0);

    // Shows the win (or loss) screen as the hero does at the end of a level.
    static void Win() { GameOver().ShowUI(true); }
    static void Lose() { GameOver().ShowUI(false); }

    // The SDK calls the stand-in saw since the last ClearCalls, e.g. `showRewardAd("RV_Skip", -1)`.
    static std::vector<std::string> SdkCalls() { return standin::Calls(); }
    // The names of the SDK methods called, in order.
    static std::vector<std::string> SdkMethods();

    hf::test::TempDir dataDir;
};

// Paths of the screens' controls in the game scene.
namespace paths {
inline constexpr std::string_view kWin = "Canvas/GameOverUI/Content/WinPanel";
inline constexpr std::string_view kCollect = "Canvas/GameOverUI/Content/WinPanel/CollectButton";
inline constexpr std::string_view kTriple = "Canvas/GameOverUI/Content/WinPanel/TripleButton";
inline constexpr std::string_view kWinHome = "Canvas/GameOverUI/Content/WinPanel/HomeButton";
inline constexpr std::string_view kProgress = "Canvas/GameOverUI/Content/WinPanel/SkinProgress";
inline constexpr std::string_view kFill = "Canvas/GameOverUI/Content/WinPanel/SkinProgress/FillButton";
inline constexpr std::string_view kClaim = "Canvas/GameOverUI/Content/WinPanel/SkinClaim";
inline constexpr std::string_view kGet = "Canvas/GameOverUI/Content/WinPanel/SkinClaim/GetButton";
inline constexpr std::string_view kNoThanks = "Canvas/GameOverUI/Content/WinPanel/SkinClaim/NoThanksButton";
inline constexpr std::string_view kLoss = "Canvas/GameOverUI/Content/LosePanel";
inline constexpr std::string_view kContinue = "Canvas/GameOverUI/Content/LosePanel/ContinueButton";
inline constexpr std::string_view kSkip = "Canvas/GameOverUI/Content/LosePanel/SkipButton";
inline constexpr std::string_view kLossHome = "Canvas/GameOverUI/Content/LosePanel/HomeButton";
inline constexpr std::string_view kGameOver = "Canvas/GameOverUI";
inline constexpr std::string_view kGameScreen = "Canvas/GameUI";
inline constexpr std::string_view kMainPage = "Canvas/MainPageUI";
inline constexpr std::string_view kStoreButton = "Canvas/MainPageUI/Content/StoreButton";
inline constexpr std::string_view kStartButton = "Canvas/MainPageUI/Content/StartButton";
inline constexpr std::string_view kStore = "Canvas/StoreUI";
inline constexpr std::string_view kUnlock = "Canvas/StoreUI/Content/Panel/UnlockButton";
inline constexpr std::string_view kStoreCoins = "Canvas/StoreUI/Content/Panel/CoinsButton";
inline constexpr std::string_view kStoreClose = "Canvas/StoreUI/Content/Panel/CloseButton";
inline constexpr std::string_view kSkinButtons = "Canvas/StoreUI/Content/Panel/SkinList/SkinButtons";
inline constexpr std::string_view kUp = "Canvas/StoreUI/Content/Panel/Up";
inline constexpr std::string_view kDown = "Canvas/StoreUI/Content/Panel/Down";
inline constexpr std::string_view kLevelNode = "Canvas/Level";
inline constexpr std::string_view kTop = "Canvas/Top";
} // namespace paths

} // namespace loop_test
