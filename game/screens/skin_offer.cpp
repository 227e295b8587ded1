// The win screen's skin offer: the progress bar, the walk to the offered skin, and the progress
// reward, claim and decline buttons.
#include "engine/core/saturating.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "game/data/game_set.h"
#include "game/data/shortcuts.h"
#include "game/screens/control_pop_in.h"
#include "game/screens/game_over_ui.h"
#include "game/screens/native_ad_area.h"
#include "game/ui/screen_sounds.h"
#include "game/screens/skin_offer_cycle.h"
#include "game/services/extend_fun.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

constexpr float kDeclineDelaySeconds = 3.f;
// The bar fills a quarter per level and is full on every fourth level.
constexpr int kLevelsPerSkin = 4;
constexpr int kPercentPerLevel = 25;

} // namespace

void GameOverUI::ShowSkin() {
    GameSet& hub = GameSet::instance();
    UserData& record = hub.userData;
    SetActive(skinObj.get(), true);
    // Nothing to offer when every skin is owned, and likewise when the only locked entries lie
    // where the offer's cycle never goes (the walk would not end).
    if (!skin_offer::ReachesLocked(record.skinList, record.progressSkinIndex)) {
        allHave = true;
        engine::log::info(texts::kLogOfferAllOwned);
        SetActive(skinObj.get(), false);
        ShowNativeAdLater();
        return;
    }
    allHave = false;
    const int progress = engine::saturatingAdd(record.level, 1) % kLevelsPerSkin;
    if (progress != 0) {
        ShowNativeAdLater();
        LogGameEvent(texts::kEventSkinProgress);
        SetActive(To100Btn.get(), true);
        SetActive(SkinGet.get(), false);
        const int percent = progress * kPercentPerLevel;
        SetProgress(float(percent) * 0.01f, std::to_string(percent));
    } else {
        LogGameEvent(texts::kEventSkinProgressFull);
        SetActive(To100Btn.get(), false);
        Sdk().RemoveNative();
        PopInClaimPanel();
        SetProgress(1.f, std::string(texts::kProgressFullText));
    }

    // Past the owned skins, saving the position at each step; it ends at a locked entry, which
    // the check above has found on the way.
    const int count = int(record.skinList.size());
    nowSkinIndex = record.progressSkinIndex;
    while (!skin_offer::IsLockedAt(record.skinList, nowSkinIndex, count)) {
        nowSkinIndex = skin_offer::Next(nowSkinIndex, count);
        record.progressSkinIndex = nowSkinIndex;
        hub.SaveUserData();
    }
    record.progressSkinId = record.skinList[std::size_t(nowSkinIndex)].ID;
    hub.SaveUserData();
    nowSkinID = record.progressSkinId;
    engine::log::info(std::string(texts::kLogOfferedSkin) + nowSkinID);
    ShowOfferedSkinPicture();
}

void GameOverUI::ShowOfferedSkinPicture() {
    const Matter* matter = GameSet::instance().matter.get();
    const SkinConfig* skin = matter ? matter->GetSkinConfig(nowSkinID) : nullptr;
    if (!skin) {
        engine::log::error(std::string(texts::kLogOfferNoSkin) + nowSkinID);
        return;
    }
    auto picture = ResourceManager::Instance().LoadRes<engine::assets::Sprite>(skin->skinImg_Url);
    for (engine::Image* image : {skinimg.get(), skinIMGshow.get()})
        if (image) image->sprite = picture;
}

void GameOverUI::PreloadOfferedSkinPicture() {
    const GameSet& hub = GameSet::instance();
    const Matter* matter = hub.matter.get();
    const UserData& record = hub.userData;
    const std::optional<int> offered = skin_offer::FirstLocked(record.skinList, record.progressSkinIndex);
    if (!matter || !offered) return;
    const SkinConfig* skin = matter->GetSkinConfig(record.skinList[std::size_t(*offered)].ID);
    if (!skin) return;
    // Kept in the cache; pictures decode their pixels when first asked for them, so ask now.
    if (auto sprite = ResourceManager::Instance().LoadRes<engine::assets::Sprite>(skin->skinImg_Url)) (void)sprite->rgba();
}

void GameOverUI::SetProgress(float fill, const std::string& text) {
    if (jindu) jindu->fillAmount = fill;
    if (jinduText) jinduText->text = text;
}

void GameOverUI::PopInClaimPanel() {
    if (engine::SceneObject* panel = SkinGet.get()) PopInControl(panel->transform());
    SetActive(noTBtn.get(), false);
    ExtendFun::DelayDoSecond(*this, kDeclineDelaySeconds, [self = engine::Ref<GameOverUI>(this)] {
        if (self) SetActive(self->noTBtn.get(), true);
    });
}

void GameOverUI::TO100Btn() {
    PlayButtonSound();
    Sdk().RemoveNative();
    engine::Ref<GameOverUI> self = this;
    GameSet::instance().PlayVideoAD(sdk::NMXRVPositionName::RV_Progress, [self] {
        GameOverUI* screen = self.get();
        if (!screen) return;
        // The offered skin stays the one ShowSkin chose.
        screen->SetProgress(1.f, std::string(texts::kProgressFullText));
        SetActive(screen->skinObj.get(), false);
        LogGameEvent(texts::kEventSkinProgressFull);
        screen->PopInClaimPanel();
    });
}

void GameOverUI::GetBtn() {
    PlayButtonSound();
    engine::Ref<GameOverUI> self = this;
    GameSet::instance().PlayVideoAD(sdk::NMXRVPositionName::RV_LevelSkin, [self] {
        GameOverUI* screen = self.get();
        if (!screen) return;
        GameSet& hub = GameSet::instance();
        // Owned, not selected.
        if (!screen->allHave)
            if (UserSkinData* entry = hub.userData.GetSkinData(hub.userData.progressSkinId)) entry->isHave = true;
        hub.SaveUserData();
        SetActive(screen->skinObj.get(), false);
        SetActive(screen->SkinGet.get(), false);
    });
    // Without waiting for the advertisement.
    ShowNativeIn(native.get());
}

void GameOverUI::nothinksBtn() {
    PlayButtonSound();
    SetActive(noTBtn.get(), false);
    SetActive(skinObj.get(), false);
    SetActive(SkinGet.get(), false);
    GameSet& hub = GameSet::instance();
    nowSkinIndex = skin_offer::Next(nowSkinIndex, int(hub.userData.skinList.size()));
    hub.userData.progressSkinIndex = nowSkinIndex;
    hub.SaveUserData();
    ShowNativeIn(native.get());
}

} // namespace game
