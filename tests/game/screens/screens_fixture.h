#pragma once
// An empty world with tweens, input and pointer events, a fresh hub with a configuration that
// names three sounds (clips made in memory and put in the asset cache), the scene's sound player
// on a recording audio backend, and a log capture that reads back the SDK requests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/physics/layers.h"
#include "engine/camera/device.h"
#include "engine/camera/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_set.h"
#include "game/services/audio_manager.h"
#include "sdk/native/nmx_native_interface_android.h"
#include "game/services/resource_manager.h"
#include "sdk/util/sdk_texts.h"
#include "tests/audio/recording_backend.h"
#include "tests/game/harness/fresh_state.h"

namespace gamescreens {

inline constexpr const char* kClick = "sounds/click.wav";
inline constexpr const char* kClose = "sounds/close.wav";
inline constexpr const char* kToast = "sounds/toast.wav";

class ScreensTest : public testing::Test {
protected:
    // An exact binary fraction, so that game time adds up without rounding.
    static constexpr float kFrame = 1.f / 32;

    void SetUp() override {
        hf::test::resetGlobalState();
        engine::world().system<engine::tween::TweenSystem>();
        engine::input();
        engine::world().system<engine::EventSystem>();
        engine::audio::setBackend(std::make_unique<test_audio::RecordingBackend>(voices));

        auto matter = std::make_shared<game::Matter>();
        matter->BtnAudio_Url = kClick;
        matter->CloseBtnAudio_Url = kClose;
        matter->ToastAudio_Url = kToast;
        hub().matter = matter;
        auto& cache = game::ResourceManager::Instance().assetCache;
        for (const char* path : {kClick, kClose, kToast})
            cache[path] = {typeid(engine::assets::AudioClip), {}, test_audio::clipOfLength(path, 0.5)};

        auto& player = engine::world().createObject("SoundPlayer");
        auto& source = player.addComponent<engine::AudioSource>();
        source.playOnAwake = false;
        player.addComponent<game::AudioManager>().source = &source;
    }
    void TearDown() override {
        hf::test::resetGlobalState();
        engine::audio::setBackend(nullptr);
        engine::Device::setModel("");
        engine::Screen::setSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
    }

    static game::GameSet& hub() { return game::GameSet::instance(); }
    static engine::Input& in() { return engine::input(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::world().frame(kFrame);
    }
    // Whole frames for a span of game time (spans in this file are multiples of the frame).
    static void seconds(double s) { frames(int(std::lround(s / kFrame))); }

    // How many times the sound at `path` has been started.
    int played(const std::string& path) const {
        int count = 0;
        for (const auto& [id, voice] : voices) count += voice.clip && voice.clip->name() == path;
        return count;
    }

    // The SDK requests seen in the log, in order: the Java methods the bridge tried to call and
    // the level reports.
    std::vector<std::string> sdkRequests() const {
        // Requests made while the SDK starts are sent (here: fail) on its start-up lane.
        if (auto* android = dynamic_cast<sdk::NMXNativeInterfaceAndroid*>(&sdk::NMXNativeInterface::Instance()))
            android->WaitForStartUp();
        const std::string failed(sdk::texts::native::kCallFailed);
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            if (line.text.rfind(failed, 0) == 0)
                out.push_back(line.text.substr(failed.size(), line.text.find(':', failed.size()) - failed.size()));
            else if (line.text.rfind(sdk::texts::impl::kLevelStart, 0) == 0 ||
                     line.text.rfind(sdk::texts::impl::kLevelEnd, 0) == 0)
                out.push_back(line.text);
        }
        return out;
    }

    static engine::SceneObject& makeCanvas() {
        auto& o = engine::world().createObject("Canvas");
        o.addComponent<engine::RectTransform>();
        o.addComponent<engine::Canvas>();
        return o;
    }
    // A screen in the base's shape: a backdrop with a canvas group and a content root.
    template <class Screen>
    static Screen& makeScreen(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto& o = engine::world().createObject(name, parent ? &parent->transform() : nullptr);
        o.addComponent<engine::RectTransform>();
        Screen& screen = o.template addComponent<Screen>();
        auto& backdrop = engine::world().createObject("Backdrop", &o.transform());
        backdrop.addComponent<engine::RectTransform>();
        backdrop.addComponent<engine::Image>();
        screen.bg = &backdrop.addComponent<engine::CanvasGroup>();
        auto& content = engine::world().createObject("Content", &o.transform());
        content.addComponent<engine::RectTransform>();
        screen.allUI = &content.transform();
        return screen;
    }
    static engine::SceneObject& makeNode(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine::world().createObject(name, parent ? &parent->transform() : nullptr);
    }

    std::map<engine::audio::VoiceId, test_audio::Voice> voices;
    engine::log::Capture log;
};

} // namespace gamescreens
