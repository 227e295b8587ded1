#pragma once
// Boots the real game headless, from the built resources (scene data and enciphered archive),
// into a temporary data directory, and drives it the way a player would: taps on named screen
// objects, touches and drags in screen pixels, waiting, and looking at objects by path.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/recorded_touches.h"
#include "tests/support/temp_dir.h"

namespace hf::test {

// Puts the process back to a fresh start for a game boot: an empty world with a dispatcher of
// its own, no hub, no terms, no layer names, no parked SDK callbacks, the given random seed, the
// record in `dataDirectory` and the built resources. `clearGameState` undoes it after a test.
void resetGameState(const std::filesystem::path& dataDirectory, std::uint32_t seed);
void clearGameState();

// One timed touch of a recorded solution, in screen pixels (origin bottom-left).
using Touch = engine::RecordedTouch;

class GameHarness {
public:
    // `debugSwitch` turns the configuration's debug switch on for this boot.
    explicit GameHarness(std::uint32_t seed = 1, bool debugSwitch = false);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    const std::filesystem::path& dataDirectory() const { return data_.path(); }

    // Objects by path from a root of the scene ("Canvas/MainPageUI/StartButton"), shown or not.
    engine::SceneObject* find(std::string_view path) const;
    engine::SceneObject& get(std::string_view path) const; // fails the test when missing
    bool isShown(std::string_view path) const;

    // Screen centre of a canvas object's rectangle.
    glm::vec2 screenCentre(std::string_view path) const;
    // Touch down and up on a canvas object, a frame apart, then one more frame.
    void tap(std::string_view path);
    void touchDown(glm::vec2 screen);
    void touchMove(glm::vec2 screen);
    void touchUp(glm::vec2 screen);
    // A straight drag from `from` to `to` in `steps` moves, one frame each.
    void drag(glm::vec2 from, glm::vec2 to, int steps = 10);
    // Plays the touches at their times; `eachFrame`, when given, runs after every frame stepped.
    void play(const std::vector<Touch>& touches, const std::function<void()>& eachFrame = {});

    void frames(int count = 1);
    void wait(double seconds);
    // Steps frames until `done` holds or `seconds` of game time have passed; true when it held.
    bool runUntil(const std::function<bool()>& done, double seconds);

private:
    TempDir data_;
};

} // namespace hf::test
