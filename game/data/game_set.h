#pragma once
// The game's process-wide hub: the configuration asset, the opened asset archive, the player
// record and the scene's manager and sound player, with the operations every part of the game
// uses (saving the record, advertisements, vibration, the language). SetGameConfig is the
// game's one-time start-up.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_archive.h"
#include "engine/core/object.h"
#include "game/data/enums.h"
#include "game/data/matter.h"
#include "game/data/user_data.h"
#include "sdk/common/nmx_enums.h"

namespace engine {
class AudioSource;
class CanvasGroup;
} // namespace engine

namespace game {

class AudioManager;
class GameManager;

class GameSet {
public:
    static inline std::unique_ptr<GameSet> sharedInstance;

    bool configLoaded = false;
    engine::Ref<AudioManager> audioManager;
    std::shared_ptr<Matter> matter;
    engine::Ref<GameManager> gameManager;
    std::unique_ptr<engine::assets::AssetArchive> assetBundle;
    bool uiHidden = false;
    engine::Ref<engine::AudioSource> bgmSource;
    bool configReady = false;
    engine::Ref<engine::CanvasGroup> allUIGroup;
    UserData userData;
    std::function<void()> rewardAction;
    // Turns the configuration's debug switch on for this run (set before start-up, from the
    // command line), without rebuilding the archive.
    bool debugForThisRun = false;

    // The one hub, made on first access.
    static GameSet& instance();
    // Drops the hub so that the next access makes a fresh one. Only for tests, which start each
    // case from a new process state.
    static void ResetInstanceForTests();

    void SetGameConfig();
    void CheckUserData();
    void SaveUserData();
    void PlayInsertAD(sdk::NMXIVAdPositionName key, sdk::IVADType type);
    void PlayVideoAD(sdk::NMXRVPositionName key, std::function<void()> call);
    void Shake(AllShake kind);
    Lan GetLan();

    std::string GetMachineID();
    static std::string GetMD5String(std::string_view strText);
    static std::string GetID();
    // A new list holding the elements of `list`, each inserted at a random position of the
    // list built so far; `list` is not changed.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list);
    static float CheckAngle(float value);

private:
    // Steps of SetGameConfig that can fail; each logs why and answers false.
    bool LoadMatter();
    bool OpenArchive();
    void LoadUserData();
};

template <class T>
std::vector<T> GameSet::RandomSortList(const std::vector<T>& list) {
    std::vector<T> sorted;
    sorted.reserve(list.size());
    std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (const T& item : list) {
        // A position in [0, n) of the n elements placed so far (0 for the first).
        std::size_t position = 0;
        if (!sorted.empty()) position = std::uniform_int_distribution<std::size_t>(0, sorted.size() - 1)(random);
        sorted.insert(sorted.begin() + std::ptrdiff_t(position), item);
    }
    return sorted;
}

} // namespace game
