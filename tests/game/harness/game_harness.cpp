/*
 * Starts the game for one test and drives it by injecting pointer input into the world's input
 * system. The constructor resets the global state and boots; the destructor clears that state
 * again. Input calls only inject, so the gestures step frames between them for the game to see
 * each change. Objects are looked up by path on every call, so nothing here holds a pointer across
 * frames.
 */
#include "tests/game/harness/game_harness.h"

#include <gtest/gtest.h>

#include "app/game_boot.h"
#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/touch_replay.h"
#include "engine/storage/data_directory.h"
#include "engine/core/random.h"
#include "engine/l10n/localization.h"
#include "engine/physics/layers.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_set.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "tests/game/harness/fresh_state.h"

namespace hf::test {
namespace {

engine::Input& input() { return engine::world().system<engine::Input>(); }

} // namespace

void resetGameState(const std::filesystem::path& dataDirectory, std::uint32_t seed) {
    resetGlobalState({.dataDirectory = dataDirectory, .resourcesRoot = HF_BUILT_RESOURCES_DIR, .seed = seed});
    // The dispatcher is made once per process by the SDK's start; each test's world is new.
    engine::world().createObject("Loom").addComponent<sdk::Loom>();
}

void clearGameState() { resetGlobalState(); }

GameHarness::GameHarness(std::uint32_t seed, bool debugSwitch) {
    resetGameState(data_.path(), seed);
    // Set between the reset, which replaces the settings instance, and the boot, so that the boot
    // already sees the switch.
    game::GameSet::instance().debugForThisRun = debugSwitch;
    if (!app::BootGame()) ADD_FAILURE() << "the game did not boot";
}

// The body runs before data_ is destroyed, so the process stops pointing at the temporary
// directory first.
GameHarness::~GameHarness() { clearGameState(); }

engine::SceneObject* GameHarness::find(std::string_view path) const { return engine::world().find(path, true); }

engine::SceneObject& GameHarness::get(std::string_view path) const {
    engine::SceneObject* o = find(path);
    if (!o) {
        ADD_FAILURE() << "no object at " << path;
        // ADD_FAILURE only records the failure, and a reference cannot be empty, so the throw is
        // what ends the call.
        throw std::runtime_error("missing object");
    }
    return *o;
}

bool GameHarness::isShown(std::string_view path) const {
    engine::SceneObject* o = find(path);
    return o && o->activeInHierarchy();
}

glm::vec2 GameHarness::screenCentre(std::string_view path) const {
    auto* rect = get(path).getComponent<engine::RectTransform>();
    if (!rect) {
        ADD_FAILURE() << path << " has no rect transform";
        return {};
    }
    return rect->worldRect().center();
}

void GameHarness::tap(std::string_view path) {
    const glm::vec2 at = screenCentre(path);
    touchDown(at);
    frames(1);
    touchUp(at);
    frames(2);
}

void GameHarness::touchDown(glm::vec2 screen) { input().injectPointerDown(screen); }
void GameHarness::touchMove(glm::vec2 screen) { input().injectPointerMove(screen); }
void GameHarness::touchUp(glm::vec2 screen) { input().injectPointerUp(screen); }

void GameHarness::drag(glm::vec2 from, glm::vec2 to, int steps) {
    touchDown(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 skips the start point and ends on the target: from 0 to 100 in 10 steps
        // gives 10, 20, up to 100. With zero steps nothing is divided and the touch goes straight
        // up at the target.
        touchMove(from + (to - from) * (float(i) / float(steps)));
        frames(1);
    }
    touchUp(to);
    frames(1);
}

void GameHarness::play(const std::vector<Touch>& touches, const std::function<void()>& eachFrame) {
    // Touch times count from the game time at this call, not from the boot.
    engine::TouchReplay replay(touches, engine::Time::time());
    while (!replay.finished()) {
        replay.feed(input(), engine::Time::time());
        frames(1);
        if (eachFrame) eachFrame();
    }
}

void GameHarness::frames(int count) { engine::world().runFrames(count); }

void GameHarness::wait(double seconds) { engine::world().runSeconds(seconds); }

bool GameHarness::runUntil(const std::function<bool()>& done, double seconds) {
    const double end = engine::Time::time() + seconds;
    // The condition is tested before the clock, so one that already holds returns true without a
    // frame, even with a limit of zero.
    while (!done()) {
        if (engine::Time::time() >= end) return false;
        frames(1);
    }
    return true;
}

} // namespace hf::test
