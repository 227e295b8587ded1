/*
 * Takes one level from the main page into play and shows its frames to the watchers. start writes
 * the level into the shared GameSet, taps Start and keeps raw pointers to the manager and the
 * hero; play and runUntil then go through frame(), which feeds outcome and eachFrame. start has to
 * come first, because frame() passes outcome by while hero is null. The free functions derive a
 * level index, a recording file and an object name from a map path.
 */
#include "tests/game/levels/level_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>

#include "engine/core/time.h"
#include "game/data/game_set.h"
#include "game/flow/game_manager.h"
#include "game/level/player.h"
#include "tests/game/levels/recorded_touches.h"

namespace hf::test {

int LevelOfMap(std::string_view mapPath) {
    const auto& matter = game::GameSet::instance().matter;
    if (!matter) return -1;
    const auto& maps = matter->allMap_Url;
    const auto found = std::find(maps.begin(), maps.end(), mapPath);
    return found == maps.end() ? -1 : int(found - maps.begin());
}

std::filesystem::path RecordedTouchesOfMap(std::string_view mapPath) {
    // Only the file name of mapPath is kept, so its "maps/" folder is not doubled under
    // HF_LEVEL_MAPS_DIR.
    std::filesystem::path file = std::filesystem::path(HF_LEVEL_MAPS_DIR) / std::filesystem::path(mapPath).filename();
    file.replace_extension(".solution.json");
    return file;
}

std::string MapObjectOf(std::string_view mapPath) {
    const std::string file = std::filesystem::path(mapPath).stem().string();
    // Without an underscore find gives npos, and npos + 1 wraps to 0, so the whole stem follows
    // "Map_".
    return "Map_" + file.substr(file.find('_') + 1);
}

std::vector<Touch> Recording(const std::filesystem::path& file, const std::string& key) {
    try {
        return LoadRecording(file, key, 1.0 / engine::Time::targetFrameRate());
    } catch (const std::exception& e) {
        // A non-fatal failure, since gtest's fatal macros cannot be used in a function that
        // returns a value.
        ADD_FAILURE() << e.what();
        return {};
    }
}

void LevelRun::start(int level, const std::string& mapName) {
    // The record is read when the game scene is made; the map is built on the first frame.
    game::GameSet::instance().userData.level = level;
    ASSERT_TRUE(game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0));
    game.tap(kStartButton);
    ASSERT_TRUE(game.isShown("Canvas/GameUI")) << "Start leads into play";
    manager = game::GameSet::instance().gameManager.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->NowMap);
    ASSERT_EQ(manager->NowMap->name, mapName);
    ASSERT_TRUE(manager->player);
    hero = manager->player.get();
}

void LevelRun::frame() {
    if (hero) outcome.frame(*hero);
    if (eachFrame) eachFrame();
}

void LevelRun::play(const std::vector<Touch>& touches) {
    game.play(touches, [&] { frame(); });
}

bool LevelRun::runUntil(const std::function<bool()>& done, double seconds) {
    return game.runUntil([&] {
        // The frame is noted before done is asked, so the frame that ends the run is watched too.
        frame();
        return done();
    }, seconds);
}

} // namespace hf::test
