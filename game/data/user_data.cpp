/*
 * Keeps the player's coins and skin entries in one record and turns that record to and from JSON.
 * Coin changes go through Pay_Coin and Add_Coin, which ask GameSet to save at once. The nested
 * settings and skin entries have their own converters, which the record's converters call through
 * the JSON library.
 */
#include "game/data/user_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_reading.h"
#include "engine/core/saturating.h"
#include "game/data/game_set.h"
#include "game/texts.h"

namespace game {

UserData::UserData() : nowSkinId(texts::kDefaultSkinId), progressSkinId(texts::kDefaultSkinId) {}

UserSkinData* UserData::GetSkinData(const std::string& id) {
    for (auto& entry : skinList)
        if (entry.ID == id) return &entry;
    return nullptr;
}

// With 50 coins, a price of 80 leaves 50 and the caller is not told; Buyable_Coin gives the answer
// beforehand.
void UserData::Pay_Coin(int value) {
    if (coin >= value) coin -= value;
    GameSet::instance().SaveUserData();
}

void UserData::Add_Coin(int value) {
    // A plain int sum past the largest int would be undefined behaviour.
    coin = engine::saturatingAdd(coin, value);
    GameSet::instance().SaveUserData();
}

void to_json(nlohmann::json& j, const SetData& v) {
    j = {{"isSoundOn", v.isSoundOn}, {"isShakeOn", v.isShakeOn}};
}
void from_json(const nlohmann::json& j, SetData& v) {
    j.at("isSoundOn").get_to(v.isSoundOn);
    j.at("isShakeOn").get_to(v.isShakeOn);
}

void to_json(nlohmann::json& j, const UserSkinData& v) {
    j = {{"ID", v.ID}, {"isHave", v.isHave}, {"adValue", v.adValue}};
}
void from_json(const nlohmann::json& j, UserSkinData& v) {
    j.at("ID").get_to(v.ID);
    j.at("isHave").get_to(v.isHave);
    v.adValue = engine::wholeInt(j.at("adValue"));
}

void to_json(nlohmann::json& j, const UserData& v) {
    j = {{"setData", v.setData},
         {"coin", v.coin},
         {"level", v.level},
         {"interstitialCount", v.interstitialCount},
         {"spareFlagA", v.spareFlagA},
         {"spareFlagB", v.spareFlagB},
         {"nowSkinId", v.nowSkinId},
         {"progressSkinId", v.progressSkinId},
         {"progressSkinIndex", v.progressSkinIndex},
         {"skinList", v.skinList}};
}
// Members are replaced one by one, so a throw leaves v half read: with "level" missing, setData
// and coin are already overwritten.
void from_json(const nlohmann::json& j, UserData& v) {
    j.at("setData").get_to(v.setData);
    v.coin = engine::wholeInt(j.at("coin"));
    v.level = engine::wholeInt(j.at("level"));
    v.interstitialCount = engine::wholeInt(j.at("interstitialCount"));
    j.at("spareFlagA").get_to(v.spareFlagA);
    j.at("spareFlagB").get_to(v.spareFlagB);
    j.at("nowSkinId").get_to(v.nowSkinId);
    j.at("progressSkinId").get_to(v.progressSkinId);
    v.progressSkinIndex = engine::wholeInt(j.at("progressSkinIndex"));
    j.at("skinList").get_to(v.skinList);
}

} // namespace game
