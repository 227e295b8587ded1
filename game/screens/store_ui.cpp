/*
 * Runs the store: it opens the skin buttons and the preview through the GameManager, sells a
 * randomly drawn locked skin for coins, and adds coins from the callback of a video advertisement.
 * Purchases and rewards change the player record in GameSet first and turn to the manager's
 * visuals afterwards, so they count even without a manager. ShowUI and HideUI switch the skin
 * preview on and off as a pair.
 */
#include "game/screens/store_ui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/component_fields.h"
#include "game/data/shortcuts.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/player.h"
#include "game/ui/screen_sounds.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

constexpr int kFlightValue = 300; // 30 coins fly

bool AnyLocked(const UserData& record) {
    return std::any_of(record.skinList.begin(), record.skinList.end(), [](const UserSkinData& s) { return !s.isHave; });
}

// The record entries of the configured skins that are not owned, in store order. A locked entry
// of a skin that is no longer configured cannot be drawn.
std::vector<UserSkinData*> LockedConfiguredSkins(UserData& record, const Matter& matter) {
    // The result points at the record's own entries, not at copies, so setting isHave through it
    // changes the record. Entries must not be added or removed while these pointers are in use.
    std::vector<UserSkinData*> locked;
    for (const SkinConfig& skin : matter.allSkin)
        if (UserSkinData* entry = record.GetSkinData(skin.ID); entry && !entry->isHave) locked.push_back(entry);
    return locked;
}

} // namespace

void StoreUI::ShowUI() {
    UI::ShowUI();
    if (GameManager* manager = Manager()) {
        manager->InitSkin();
        manager->CreatSkinBtn();
        if (engine::Transform* preview = manager->SkinNode.get()) preview->sceneObject().setActive(true);
    }
    // With an empty skin list nothing counts as locked, and the button is hidden as well.
    if (!AnyLocked(GameSet::instance().userData) && UnLockBtn) UnLockBtn->sceneObject().setActive(false);
    sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().LogEvent(
        std::string(texts::kGameEventCategory), std::string(texts::kGameEventKey), std::string(texts::kEventStore));
}

void StoreUI::HideUI() {
    UI::HideUI();
    if (GameManager* manager = Manager())
        if (engine::Transform* preview = manager->SkinNode.get()) preview->sceneObject().setActive(false);
}

void StoreUI::UnLockSkin() {
    PlayButtonSound();
    GameSet& hub = GameSet::instance();
    UserData& record = hub.userData;
    GameManager* manager = Manager();
    // This test comes first, so a player short of coins gets the toast even when no skin is left
    // to unlock.
    if (!record.Buyable_Coin(kUnlockPrice)) {
        if (manager) manager->ShowToast(std::string(texts::kNoCoinsToast));
        engine::log::info(texts::kLogUnlockNoCoins);
        return;
    }
    // Counted over the whole record, configured or not, and before the unlock: a count of 1 means
    // that the purchase below opens the last locked entry, and the button can go.
    const auto lockedCount = std::count_if(record.skinList.begin(), record.skinList.end(),
                                           [](const UserSkinData& s) { return !s.isHave; });
    const std::vector<UserSkinData*> drawable =
        hub.matter ? LockedConfiguredSkins(record, *hub.matter) : std::vector<UserSkinData*>{};
    // The draw below indexes into this list, so the empty case must branch off first. The list is
    // also empty when there is no configuration.
    if (drawable.empty()) {
        isHaveAll = true;
        engine::log::info(texts::kLogUnlockAllOwned);
    } else {
        isHaveAll = false;
        // Every locked configured skin is equally likely.
        UserSkinData& unlocked = *drawable[std::size_t(engine::Random::range(0, int(drawable.size())))];
        // Payment waits until there is a skin to hand over, so finding none costs no coins.
        record.Pay_Coin(kUnlockPrice);
        unlocked.isHave = true;
        // A bought skin is selected at once, unlike one claimed from the win screen's offer, which
        // only becomes owned.
        record.nowSkinId = unlocked.ID;
        hub.SaveUserData();
        if (manager) {
            manager->InitSkin(record.nowSkinId);
            if (Player* hero = manager->player.get()) hero->SetSkin();
        }
        if (lockedCount == 1 && UnLockBtn) UnLockBtn->sceneObject().setActive(false);
    }
    hub.SaveUserData();
    if (manager) manager->ResetSkinStateBtn();
}

void StoreUI::ADCoin() {
    PlayButtonSound();
    // The store may be gone when the callback runs, so it is held by Ref and looked up again
    // there. The coins are added either way; only the flight needs the store, for its starting
    // point.
    engine::Ref<StoreUI> self = this;
    GameSet::instance().PlayVideoAD(sdk::NMXRVPositionName::RV_ShopSkin, [self] {
        GameSet::instance().userData.Add_Coin(kAdCoins); // added and saved before anything flies
        GameManager* manager = Manager();
        if (!manager) return;
        manager->canUpDateCash = false;
        StoreUI* store = self.get();
        engine::Button* start = store ? store->starPos.get() : nullptr;
        if (!start || !manager->CoinObj || !manager->CashNode) return;
        // The end of the flight gets a Ref for the same reason: the manager is checked again
        // before it is used.
        engine::Ref<GameManager> managerRef = manager;
        manager->FlyObj(*manager->CoinObj, kFlightValue, start->transform().position(),
                        manager->CashNode->position(), [managerRef] {
                            if (GameManager* m = managerRef.get()) m->CanUpDateCoin();
                        });
    });
}

void StoreUI::CloseBtn() {
    PlayButtonSound();
    // The main page hid the level node when it opened the store.
    if (GameManager* manager = Manager(); manager && manager->LevelNode) manager->LevelNode->sceneObject().setActive(true);
    CloseMe();
}

void StoreUI::scValue() {
    const engine::Scrollbar* bar = sc.get();
    if (!bar) return;
    // At 1 only DOWN shows, at 0 only UP, and in between, such as 0.5, both do.
    if (bar->value >= 1.f) {
        SetActive(UP.get(), false);
        SetActive(DOWN.get(), true);
    } else {
        SetActive(UP.get(), true);
        SetActive(DOWN.get(), bar->value > 0.f);
    }
}

} // namespace game

using game::StoreUI;
HF_COMPONENT(StoreUI, allUI, bg, starPos, sc, UP, DOWN, UnLockBtn, isHaveAll)
HF_OPERATIONS(StoreUI, ShowUI, CloseMe, HideUI, UnLockSkin, ADCoin, CloseBtn, scValue)
