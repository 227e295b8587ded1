/*
 * Converts the configuration asset and its skin entries to and from JSON, and finds a skin by its
 * ID. One field list, HF_MATTER_FIELDS, drives both the writer and the reader of Matter, so the
 * two cannot drift apart. AddCoinCount stays outside the list because it alone is optional on
 * reading and is checked by engine::wholeInt.
 */
#include "game/data/matter.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_reading.h"

namespace game {

// The result points into allSkin, so it must not be kept across a change to that vector.
const SkinConfig* Matter::GetSkinConfig(const std::string& ID) const {
    for (auto& skin : allSkin)
        if (skin.ID == ID) return &skin;
    return nullptr;
}

void to_json(nlohmann::json& j, const SkinConfig& v) {
    j = {{"ID", v.ID}, {"skin_Url", v.skin_Url}, {"skinImg_Url", v.skinImg_Url}, {"kind", int(v.kind)}, {"value", v.value}};
}

void from_json(const nlohmann::json& j, SkinConfig& v) {
    j.at("ID").get_to(v.ID);
    j.at("skin_Url").get_to(v.skin_Url);
    j.at("skinImg_Url").get_to(v.skinImg_Url);
    v.kind = SkinKind(engine::wholeInt(j.at("kind")));
    v.value = engine::wholeInt(j.at("value"));
}

// Each name is both the member and, through #f, the JSON key: renaming a member changes the key
// the asset must contain.
#define HF_MATTER_FIELDS(X)                                                                              \
    X(isDebug) X(CloseBtnAudio_Url) X(BtnAudio_Url) X(ToastAudio_Url) X(addCashAudio_Url)                 \
    X(shengziduanAudio_Url) X(luodiAudio_Url) X(DeadAudio_Url) X(BloodPAudio_Url) X(zadaoAudio_Url)       \
    X(BoomAudio_Url) X(ShootAudio_Url) X(PaoAudio_Url) X(GWwalkAudio_Url) X(GWattAudio_Url)               \
    X(GWdeadAudio_Url) X(tanAudio_Url) X(playWalkAudio_Url) X(WinAudio_Url) X(cutAudio_Url)               \
    X(catWalkAudio_Url) X(catDeadAudio_Url) X(muzhuangAudio_Url) X(skinBtnObj_Url) X(ropeSolver_Url)      \
    X(allMap_Url) X(allSkin) X(toastUI_Url) X(FlyCash_Url)

void to_json(nlohmann::json& j, const Matter& v) {
    j = nlohmann::json::object();
#define HF_WRITE(f) j[#f] = v.f;
    HF_MATTER_FIELDS(HF_WRITE)
#undef HF_WRITE
    j["AddCoinCount"] = v.AddCoinCount;
}

void from_json(const nlohmann::json& j, Matter& v) {
#define HF_READ(f) j.at(#f).get_to(v.f);
    HF_MATTER_FIELDS(HF_READ)
#undef HF_READ
    if (j.contains("AddCoinCount")) v.AddCoinCount = engine::wholeInt(j.at("AddCoinCount"));
}

} // namespace game
