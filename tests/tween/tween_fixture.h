#pragma once
// Shared set-up of the tween tests: an empty world and frames of an exact binary length, so
// that game time adds up without rounding and a frame count names a point in time.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    // The system exists from the start, as in the game, so that tweens made during the first
    // frame meet a system that already takes part in that frame.
    void SetUp() override {
        engine::world().reset();
        engine::world().system<engine::tween::TweenSystem>();
    }
    void TearDown() override { engine::world().reset(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::world().frame(kFrame);
    }
    static engine::SceneObject& object(std::string name, glm::vec3 position = glm::vec3(0.f)) {
        auto& o = engine::world().createObject(std::move(name));
        o.transform().setPosition(position);
        return o;
    }
    static std::size_t running() {
        auto* system = engine::world().findSystem<engine::tween::TweenSystem>();
        return system ? system->runningCount() : 0;
    }
};
