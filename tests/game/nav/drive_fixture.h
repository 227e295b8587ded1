#pragma once
// A character with an animator, a navigation agent and the root-motion driver, standing on the
// floor-with-wall mesh at (-2, 0, -6) and facing +z. Its walk clip walks 1.5 units a second
// forward at a locomotion value of 1 and stands at 0. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/nav/root_drive_nav_agent.h"
#include "game/texts.h"
#include "tests/nav/nav_scene_fixture.h"
#include "tests/game/harness/fresh_state.h"

namespace hf::test {

inline constexpr glm::vec3 kStart{-2.f, 0.f, -6.f};

class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        hf::test::resetGlobalState();
        buildFloorWithWall();
    }
    void TearDown() override { hf::test::resetGlobalState(); }

    // `walks`: whether the animation moves the character (else it stays where it is put).
    game::RootDriveNavAgent& makeCharacter(bool walks = true, float stoppingDistance = 0.1f) {
        engine::SceneObject& o = engine::world().createObject("Character");
        o.transform().setPosition(kStart);
        animator = &o.addComponent<engine::Animator>();
        animator->rootMotionParameter = std::string(game::texts::kNavLocomotionParam);
        if (walks) animator->rootMotionClips = {{0.f, {0.f, 0.f, 0.f}, 0.f}, {1.f, {0.f, 0.f, 1.5f}, 0.f}};
        agent = &o.addComponent<engine::nav::NavMeshAgent>();
        agent->stoppingDistance = stoppingDistance;
        agent->angularSpeed = 360.f;
        driver = &o.addComponent<game::RootDriveNavAgent>();
        return *driver;
    }

    glm::vec3 position() const { return driver->transform().position(); }
    float locomotion() const { return animator->getFloat(game::texts::kNavLocomotionParam); }

    // Steps frames until `done` holds or `seconds` pass; true when it held.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds * 60.0); ++i) {
            if (done()) return true;
            engine::world().runFrames(1);
        }
        return done();
    }

    engine::Animator* animator = nullptr;
    engine::nav::NavMeshAgent* agent = nullptr;
    game::RootDriveNavAgent* driver = nullptr;
};

// Records the calls of a stop callback.
struct CallRecord {
    int calls = 0;
    bool last = false;
    game::RootDriveNavAgent::StopCallback callback() {
        return [this](bool reached) {
            ++calls;
            last = reached;
        };
    }
};

} // namespace hf::test
