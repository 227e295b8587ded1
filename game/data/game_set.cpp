#include "game/data/game_set.h"

#include <array>
#include <cstdio>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/time.h"
#include "engine/l10n/localization.h"
#include "engine/core/world.h"
#include "engine/storage/frame_saves.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_store.h"
#include "game/data/shortcuts.h"
#include "game/debug/debug_console.h"
#include "game/data/archive_cipher.h"
#include "game/data/scene_manager_calls.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

void StartupError(std::string_view what) {
    engine::log::error(std::string(texts::kLogStartupPrefix) + std::string(what));
}

// The scene's manager as the SDK callbacks need it, or null while no scene has one.
SceneManagerCalls* SceneManager() { return dynamic_cast<SceneManagerCalls*>(GameSet::instance().gameManager.object()); }

} // namespace

GameSet& GameSet::instance() {
    if (!sharedInstance) sharedInstance = std::make_unique<GameSet>();
    return *sharedInstance;
}

void GameSet::ResetInstanceForTests() { sharedInstance.reset(); }

// ------------------------------------------------------------------ start-up

void GameSet::SetGameConfig() {
    if (configLoaded) return;
    configLoaded = true; // first, so that any later call does nothing, even after a failed run

    engine::Time::setTargetFrameRate(60);
    // Without a configuration or an archive nothing after these steps can work: start-up stops
    // with the error line, configReady stays false and the loading screen stays up.
    if (!LoadMatter() || !OpenArchive()) return;
    configReady = true;

    if (matter->isDebug) StartDebugConsole();

    LoadUserData();
    CheckUserData();
    SaveUserData();

    Sdk().InitSDK([] {
        if (SceneManagerCalls* manager = SceneManager()) manager->SetBGMState();
    });
    Sdk().SetGameFocusListener([](bool focused) {
        if (SceneManagerCalls* manager = SceneManager()) manager->SetFocusVolume(focused);
    });
}

bool GameSet::LoadMatter() {
    std::optional<nlohmann::json> document = engine::assets::Resources::loadJson(texts::kMatterResource);
    if (!document) { // the resources module has logged which file and why
        StartupError(texts::kLogNoMatter);
        return false;
    }
    try {
        matter = std::make_shared<Matter>(document->get<Matter>());
        if (debugForThisRun) matter->isDebug = true;
    } catch (const nlohmann::json::exception& e) {
        StartupError(std::string(texts::kMatterResource) + std::string(texts::kLogBadMatter) + e.what());
        return false;
    }
    return true;
}

bool GameSet::OpenArchive() {
    std::optional<std::vector<std::uint8_t>> bytes = engine::assets::Resources::loadBytes(texts::kArchiveResource);
    if (!bytes) {
        StartupError(texts::kLogNoArchive);
        return false;
    }
    Encypt::DealData(*bytes);
    try {
        assetBundle = engine::assets::AssetArchive::openFromMemory(std::move(*bytes), std::string(texts::kArchiveResource));
    } catch (const engine::assets::ArchiveError& e) {
        StartupError(std::string(texts::kLogBadArchive) + e.what());
        return false;
    }
    return true;
}

void GameSet::LoadUserData() {
    engine::storage::SaveStore::removeStaleTemporaries();
    if (engine::storage::SaveStore::exists(texts::kSaveKey)) {
        engine::log::info(texts::kLogRecordFound);
        // A stored value that is not a record is moved aside by the store and reads as none:
        // the game then starts a fresh record and never overwrites the unreadable one.
        if (auto stored = engine::storage::SaveStore::load<UserData>(texts::kSaveKey)) {
            userData = std::move(*stored);
            return;
        }
    }
    engine::log::info(texts::kLogRecordCreated);
    userData = UserData();
    userData.setData = SetData();
}

void GameSet::CheckUserData() {
    for (const SkinConfig& skin : matter->allSkin) {
        if (userData.GetSkinData(skin.ID)) continue;
        userData.skinList.push_back(UserSkinData{skin.ID, skin.ID == texts::kDefaultSkinId, 0});
    }
    userData.progressSkinId = std::string(texts::kDefaultSkinId);
}

void GameSet::SaveUserData() {
    // Saves of one frame are written once, when it ends (see frame_saves.h), and the record is
    // encoded on the file writer's thread, once, from the copy of it taken here.
    auto encode = [record = userData] { return nlohmann::json(record); };
    engine::world().system<engine::storage::FrameSaves>().request(texts::kSaveKey, std::move(encode), texts::kLogSaveFailed);
    // The counters the SDK keeps there go with it (written only when changed), also without
    // waiting for the disk.
    engine::storage::Prefs::shared().saveLater();
}

// ------------------------------------------------------------------ advertisements and vibration

void GameSet::PlayInsertAD(sdk::NMXIVAdPositionName key, sdk::IVADType type) {
    Sdk().ShowInterstitialAd(key, {}, type);
    userData.interstitialCount = engine::saturatingAdd(userData.interstitialCount, 1);
    SaveUserData();
}

void GameSet::PlayVideoAD(sdk::NMXRVPositionName key, std::function<void()> call) {
    rewardAction = std::move(call);
    auto rewardCallback = [](bool state) {
        GameSet& hub = GameSet::instance();
        // The action pending when the reward arrives; it stays set afterwards.
        if (state && hub.rewardAction) hub.rewardAction();
    };
    auto showFailedCallback = [] {
        std::optional<std::string> text = engine::l10n::Localization::instance().translate(texts::kRewardFailedTerm);
        if (SceneManagerCalls* manager = SceneManager())
            manager->ShowToast(text.value_or(std::string(texts::kRewardFailedTerm)));
    };
    Sdk().ShowRewardAd(key, rewardCallback, showFailedCallback, false);
}

void GameSet::Shake(AllShake kind) {
    if (!userData.setData.isShakeOn) return;
    switch (kind) {
    case AllShake::btn: Sdk().Shake(1, 1.0f); break;
    case AllShake::lit: Sdk().Shake(0, 1.0f); break;
    case AllShake::tips: Sdk().Shake(1, 0.5f); break;
    }
}

Lan GameSet::GetLan() {
    std::optional<std::string> name = engine::l10n::Localization::instance().translate(texts::kLanTerm);
    if (name && *name == texts::kLanTextEN) return Lan::EN;
    return Lan::CN; // no translation, the Chinese text, or anything else
}

// ------------------------------------------------------------------ utilities

std::string GameSet::GetMachineID() {
    std::ifstream file{std::string(texts::kMachineIdFile)};
    std::string id;
    std::getline(file, id);
    return GetMD5String(id);
}

std::string GameSet::GetMD5String(std::string_view strText) {
    // ASCII bytes: every character outside ASCII counts as '?'.
    std::string ascii;
    for (unsigned char c : strText) {
        if (c < 0x80) ascii += char(c);
        else if ((c & 0xC0) != 0x80) ascii += '?'; // the first byte of a multi-byte character
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        char byte[3];
        std::snprintf(byte, sizeof byte, texts::kMD5ByteFormat, digest[i]);
        text += byte;
    }
    return text;
}

std::string GameSet::GetID() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(device());
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80); // the standard variant
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        char pair[3];
        std::snprintf(pair, sizeof pair, texts::kGuidByteFormat, bytes[i]);
        text += pair;
    }
    return text;
}

float GameSet::CheckAngle(float value) { return value <= 180.f ? value : value - 360.f; }

} // namespace game
