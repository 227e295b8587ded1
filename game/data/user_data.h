#pragma once
// The player record: everything the game keeps between runs. Stored whole under one save key.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

struct SetData {
    bool isSoundOn = true;
    bool isShakeOn = true;
};

struct UserSkinData {
    std::string ID;
    bool isHave = false;
    int adValue = 0;
};

struct UserData {
    SetData setData;
    int coin = 0;
    int level = 0;
    int interstitialCount = 0;
    bool spareFlagA = false;
    bool spareFlagB = true;
    std::string nowSkinId;
    std::string progressSkinId;
    int progressSkinIndex = 0;
    std::vector<UserSkinData> skinList;

    UserData();

    // The first entry with exactly this ID, or null.
    UserSkinData* GetSkinData(const std::string& id);
    bool Buyable_Coin(int value) const { return coin >= value; }
    // Subtracts when affordable; saves the record either way.
    void Pay_Coin(int value);
    void Add_Coin(int value);
};

// Stored form. Reading throws nlohmann::json::exception when a member is missing or of the wrong
// type: a stored value that is not a whole record is not taken for one.
void to_json(nlohmann::json& j, const SetData& v);
void from_json(const nlohmann::json& j, SetData& v);
void to_json(nlohmann::json& j, const UserSkinData& v);
void from_json(const nlohmann::json& j, UserSkinData& v);
void to_json(nlohmann::json& j, const UserData& v);
void from_json(const nlohmann::json& j, UserData& v);

} // namespace game
