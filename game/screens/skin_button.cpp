/*
 * Fills one skin button from two sources joined by id: the picture comes from the configuration in
 * Matter, the marks from the player record. The id must be set before onStart, which looks up the
 * picture once; NowState can run again whenever the record changes.
 */
#include "game/screens/skin_button.h"

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/data/component_fields.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/player.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"

namespace game {

void SkinBtn::onStart() {
    const Matter* matter = GameSet::instance().matter.get();
    const SkinConfig* skin = matter ? matter->GetSkinConfig(id) : nullptr;
    if (!skin) engine::log::error(std::string(texts::kLogSkinBtnNoSkin) + id);
    else if (nowImg) nowImg->sprite = ResourceManager::Instance().LoadRes<engine::assets::Sprite>(skin->skinImg_Url);
    // Runs even when the skin is not configured, so the marks still match the record.
    NowState();
}

void SkinBtn::NowState() {
    UserData& record = GameSet::instance().userData;
    const UserSkinData* entry = record.GetSkinData(id);
    // A skin without a record entry counts as locked.
    if (Lock) Lock->setActive(!(entry && entry->isHave));
    if (Select) Select->setActive(record.nowSkinId == id);
}

void SkinBtn::useSkin() {
    GameSet& hub = GameSet::instance();
    GameManager* manager = hub.gameManager.get();
    const UserSkinData* entry = hub.userData.GetSkinData(id);
    if (!(entry && entry->isHave)) {
        // A locked skin is only previewed: selection, marks and hero stay.
        if (manager) manager->InitSkin(id);
        return;
    }
    // The record must change before the marks are reset, because NowState compares id with
    // nowSkinId.
    hub.userData.nowSkinId = id;
    hub.SaveUserData();
    // The choice is already saved here, so it holds even without a manager.
    if (!manager) return;
    manager->InitSkin(id);
    manager->ResetSkinStateBtn();
    if (Player* hero = manager->player.get()) hero->SetSkin();
}

} // namespace game

using game::SkinBtn;
HF_COMPONENT(SkinBtn, Lock, Select, nowImg, id)
HF_OPERATIONS(SkinBtn, NowState, useSkin)
