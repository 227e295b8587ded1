#pragma once
// The configuration asset: read-only data loaded from the resources at start-up. Every field
// ending in _Url is a path inside the asset archive.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/data/enums.h"

namespace game {

struct SkinConfig {
    std::string ID;
    std::string skin_Url;
    std::string skinImg_Url;
    SkinKind kind = SkinKind::Coin;
    int value = 0;
};

struct Matter {
    bool isDebug = false;
    std::string CloseBtnAudio_Url;
    std::string BtnAudio_Url;
    std::string ToastAudio_Url;
    std::string addCashAudio_Url;
    std::vector<std::string> shengziduanAudio_Url;
    std::string luodiAudio_Url;
    std::string DeadAudio_Url;
    std::string BloodPAudio_Url;
    std::string zadaoAudio_Url;
    std::string BoomAudio_Url;
    std::string ShootAudio_Url;
    std::string PaoAudio_Url;
    std::string GWwalkAudio_Url;
    std::string GWattAudio_Url;
    std::string GWdeadAudio_Url;
    std::string tanAudio_Url;
    std::string playWalkAudio_Url;
    std::string WinAudio_Url;
    std::string cutAudio_Url;
    std::string catWalkAudio_Url;
    std::string catDeadAudio_Url;
    std::string muzhuangAudio_Url;
    std::string skinBtnObj_Url;
    int AddCoinCount = 100;
    std::string ropeSolver_Url;
    std::vector<std::string> allMap_Url;
    std::vector<SkinConfig> allSkin;
    std::string toastUI_Url;
    std::string FlyCash_Url;

    // The first skin with exactly this ID, or null.
    const SkinConfig* GetSkinConfig(const std::string& ID) const;
    void SetURL() {}
};

// Reading throws nlohmann::json::exception naming the first missing or mistyped member; only
// AddCoinCount may be left out (it keeps 100).
void to_json(nlohmann::json& j, const SkinConfig& v);
void from_json(const nlohmann::json& j, SkinConfig& v);
void to_json(nlohmann::json& j, const Matter& v);
void from_json(const nlohmann::json& j, Matter& v);

} // namespace game
