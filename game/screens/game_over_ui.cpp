#include "game/screens/game_over_ui.h"

#include "engine/core/saturating.h"
#include "engine/data/component_fields.h"
#include "game/data/shortcuts.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/screens/control_pop_in.h"
#include "game/screens/native_ad_area.h"
#include "game/ui/screen_sounds.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

constexpr float kLateControlSeconds = 3.f;
constexpr float kNativeDelaySeconds = 0.5f;
// The next map is read while either end panel stands, between its own frame and its late controls.
constexpr float kNextMapPreloadSeconds = 1.f;
// Coins of a win: level x 5 + 100, or three times that after a rewarded advertisement.
constexpr int kWinCoinsPerLevel = 5;
constexpr int kWinCoinsBase = 100;
constexpr int kTripleFactor = 3;
// Every coin reward flies 30 coins (the flight caps at 30).
constexpr int kFlightValue = 300;

// The level as the player and the SDK count it (the record counts from 0).
int ShownLevel() { return engine::saturatingAdd(GameSet::instance().userData.level, 1); }

std::string CoinText(int coins) { return std::string(texts::kCoinTextPrefix) + std::to_string(coins); }

} // namespace

// ------------------------------------------------------------------ showing

void GameOverUI::ShowUI(bool IsWin) {
    // Hiding this screen too drops whatever it still had pending from an earlier showing.
    if (GameManager* manager = Manager()) manager->HideAllUI();
    UI::ShowUI();
    Sdk().HideBanner();
    if (IsWin) ShowWin();
    else ShowLoss();
}

void GameOverUI::ShowWin() {
    GameSet& hub = GameSet::instance();
    hub.PlayInsertAD(sdk::NMXIVAdPositionName::IV_Complete, sdk::IVADType::IV1);
    Sdk().LevelEnd(ShownLevel(), sdk::StageResult::StageSucc);
    LogGameEvent(texts::kEventWin);
    const int level = hub.userData.level;
    const int coins = engine::saturatingAdd(engine::saturatingMultiply(level, kWinCoinsPerLevel), kWinCoinsBase);
    if (hub.matter) hub.matter->AddCoinCount = coins;
    if (coinText) coinText->text = CoinText(coins);
    if (ADcoinText) ADcoinText->text = CoinText(engine::saturatingMultiply(coins, kTripleFactor));
    SetActive(FailUI.get(), false);
    SetActive(WinUI.get(), true);
    SetActive(CoinBtn1.get(), false);
    ExtendFun::DelayDoSecond(*this, kLateControlSeconds, [self = engine::Ref<GameOverUI>(this)] {
        if (self && self->CoinBtn1) PopInControl(self->CoinBtn1->transform());
    });
    ShowSkin();
    PreloadNextMapLater(true);
}

void GameOverUI::PreloadNextMapLater(bool won) {
    // Going on builds a map in the frame of the tap: the next level's template, and a copy of
    // the map the player most likely goes on to, are made ready before, in frames of their own
    // (see GameManager::PreloadNextMap).
    ExtendFun::DelayDoSecond(*this, kNextMapPreloadSeconds, [won] {
        if (GameManager* manager = Manager()) manager->PreloadNextMap(won);
    });
}

void GameOverUI::ShowNativeAdLater() {
    ExtendFun::DelayDoSecond(*this, kNativeDelaySeconds, [self = engine::Ref<GameOverUI>(this)] {
        if (self) ShowNativeIn(self->native.get());
    });
}

void GameOverUI::ShowLoss() {
    Sdk().LevelEnd(ShownLevel(), sdk::StageResult::StageFail);
    ShowNativeAdLater();
    LogGameEvent(texts::kEventLoss);
    SetActive(WinUI.get(), false);
    SetActive(FailUI.get(), true);
    SetActive(ReviveBtn1.get(), false);
    ExtendFun::DelayDoSecond(*this, kLateControlSeconds, [self = engine::Ref<GameOverUI>(this)] {
        if (self && self->ReviveBtn1) PopInControl(self->ReviveBtn1->transform());
    });
    PreloadNextMapLater(false);
}

void GameOverUI::NextLevel() {
    GameSet& hub = GameSet::instance();
    hub.userData.level = engine::saturatingAdd(hub.userData.level, 1);
    hub.SaveUserData();
    if (GameManager* manager = Manager()) manager->restart();
}

// ------------------------------------------------------------------ win panel

void GameOverUI::AddCoinBtn() {
    Sdk().RemoveNative();
    PlayButtonSound();
    const Matter* matter = GameSet::instance().matter.get();
    PayAndFlyCoins(matter ? matter->AddCoinCount : 0, Button1);
    CloseToNextLevel();
}

void GameOverUI::ADWinBtn() {
    Sdk().RemoveNative();
    PlayButtonSound();
    engine::Ref<GameOverUI> self = this;
    GameSet::instance().PlayVideoAD(sdk::NMXRVPositionName::RV_SuccessMore, [self] {
        GameOverUI* screen = self.get();
        if (!screen) return;
        const Matter* matter = GameSet::instance().matter.get();
        screen->PayAndFlyCoins(matter ? engine::saturatingMultiply(matter->AddCoinCount, kTripleFactor) : 0, screen->Button2);
        screen->CloseToNextLevel();
    });
}

void GameOverUI::mainBtn() {
    Sdk().RemoveNative();
    PlayButtonSound();
    NextLevel();
    CloseMe();
    ShowMainPage();
}

void GameOverUI::PayAndFlyCoins(int coins, const engine::Ref<engine::Transform>& start) {
    GameSet::instance().userData.Add_Coin(coins); // added and saved before anything flies
    GameManager* manager = Manager();
    if (!manager) return;
    manager->canUpDateCash = false; // the counter keeps the old total until the coins arrive
    if (!manager->CoinObj || !start || !manager->CashNode) return;
    engine::Ref<GameManager> managerRef = manager;
    manager->FlyObj(*manager->CoinObj, kFlightValue, start->position(), manager->CashNode->position(), [managerRef] {
        if (GameManager* m = managerRef.get()) m->CanUpDateCoin();
    });
}

void GameOverUI::CloseToNextLevel() {
    CloseMe();
    NextLevel();
    ShowGameScreen();
    SetActive(CoinBtn1.get(), false);
}

// ------------------------------------------------------------------ loss panel

void GameOverUI::Restart() {
    Sdk().RemoveNative();
    GameSet::instance().PlayInsertAD(sdk::NMXIVAdPositionName::IV_Continue, sdk::IVADType::IV2);
    PlayButtonSound();
    // The same level again, without a level-end report (the game screen's retry sends one).
    if (GameManager* manager = Manager()) manager->restart();
    CloseMe();
    ShowGameScreen();
    SetActive(ReviveBtn1.get(), false);
}

void GameOverUI::ADSkipBtn() {
    Sdk().RemoveNative();
    PlayButtonSound();
    engine::Ref<GameOverUI> self = this;
    GameSet::instance().PlayVideoAD(sdk::NMXRVPositionName::RV_Skip, [self] {
        GameOverUI* screen = self.get();
        if (!screen) return;
        screen->NextLevel();
        screen->CloseMe();
        screen->ShowGameScreen();
        SetActive(screen->ReviveBtn1.get(), false);
    });
}

void GameOverUI::DeadmainBtn() {
    Sdk().RemoveNative();
    PlayButtonSound();
    // Home keeps the lost level, with its map rebuilt for the next play.
    if (GameManager* manager = Manager()) manager->restart();
    CloseMe();
    ShowMainPage();
}

void GameOverUI::ShowGameScreen() {
    GameManager* manager = Manager();
    if (UI* game = manager ? manager->gameUI.get() : nullptr) game->ShowUI();
}

void GameOverUI::ShowMainPage() {
    GameManager* manager = Manager();
    if (UI* page = manager ? manager->mainPageUI.get() : nullptr) page->ShowUI();
}

} // namespace game

using game::GameOverUI;
HF_COMPONENT(GameOverUI, allUI, bg, FailUI, WinUI, Button1, Button2, coinText, ADcoinText, ReviveBtn1, CoinBtn1, native,
             skinObj, allHave, skinimg, skinIMGshow, nowSkinID, nowSkinIndex, To100Btn, SkinGet, noTBtn, jindu,
             jinduText)
HF_OPERATIONS(GameOverUI, ShowUI, CloseMe, HideUI, AddCoinBtn, ADWinBtn, mainBtn, Restart, ADSkipBtn, DeadmainBtn,
              TO100Btn, GetBtn, nothinksBtn)
