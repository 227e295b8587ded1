/*
 * Turns SDK requests into lines of text, appended to `calls` in the order they arrive, which tests
 * compare whole or count by prefix. Enum arguments are written as their integer values.
 */
#include "tests/game/flow_support/recording_sdk.h"

#include <cstdio>
#include <memory>


namespace flow_test {

RecordingNative& RecordingNative::Install() {
    auto made = std::make_unique<RecordingNative>();
    // Taken before the move, after which `made` is empty.
    RecordingNative& recorder = *made;
    // Replaces the recorder installed before, so a reference from an earlier Install must not be
    // used any more.
    sharedInstance = std::move(made);
    return recorder;
}

int RecordingNative::count(const std::string& prefix) const {
    int n = 0;
    // Searching at position 0 only makes this a starts-with test: "level" counts both "levelStart
    // 3" and "levelEnd 3 2".
    for (auto& call : calls)
        if (call.rfind(prefix, 0) == 0) ++n;
    return n;
}

void RecordingNative::showInterstitialAd(const std::string& _adPos, sdk::IVADType _IvType) {
    calls.push_back("interstitial " + _adPos + " " + std::to_string(int(_IvType)));
}

void RecordingNative::showBannerAd(sdk::NMXBannerAlign _pos) { calls.push_back("banner " + std::to_string(int(_pos))); }

void RecordingNative::Init(sdk::Callback<> _initCallback) {
    calls.push_back("init");
    if (onInit) onInit();
    // The base class takes over the callback, so this comes last and onInit sees the game before
    // that happens.
    NMXNativeInterface::Init(std::move(_initCallback));
}

void RecordingNative::showRewardAd(const std::string& _adPos, int) { calls.push_back("reward " + _adPos); }
void RecordingNative::showRewardAd(const std::string& _adPos, int, const sdk::TextMap*) {
    calls.push_back("reward " + _adPos);
}

void RecordingNative::shake(int _shakeType, float _intensity) {
    char line[48];
    std::snprintf(line, sizeof line, "shake %d %.2f", _shakeType, _intensity);
    calls.push_back(line);
}

void RecordingNative::LevelStart(const std::string& _levelId) { calls.push_back("levelStart " + _levelId); }

void RecordingNative::LevelEnd(const std::string& _levelId, sdk::StageResult _stageResult) {
    calls.push_back("levelEnd " + _levelId + " " + std::to_string(int(_stageResult)));
}

} // namespace flow_test
