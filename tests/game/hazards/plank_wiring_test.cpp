// A plank held by two ropes and turned through scene wiring: each rope that parts tells the
// plank holder once, and the holder turns the plank when its last rope goes.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/rope/rope_torn_event.h"
#include "game/level/plank.h"
#include "game/level/plank_ropes.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace hazardtest {
namespace {

class PlankWiringTest : public HazardTest {
protected:
    // A rope from a hook down to `held`, its far end pinned to it.
    engine::rope::Rope& tie(SceneObject& held, glm::vec3 hook) {
        engine::rope::Rope& rope = makeRope(hook, held.transform().position());
        auto& end = rope.sceneObject().addComponent<engine::rope::ParticleAttachment>();
        end.target = &held.transform();
        end.particleGroup = rope.blueprint()->groups().at(1);
        return rope;
    }
};

TEST_F(PlankWiringTest, EachPartedRopeCallsOnceAndTheLastOneTurnsThePlank) {
    SceneObject& holder = make("PlankHolder", nullptr, glm::vec3(0.f, 4.f, 0.f));
    auto& counter = holder.addComponent<game::CutEnd>();
    counter.RopeHoldCount = 2;
    auto& plank = make("Plank", &holder.transform(), glm::vec3(0.f, 4.f, 0.f)).addComponent<game::ban>();
    auto& wiring = holder.addComponent<engine::rope::RopeTornEvent>();
    wiring.onTorn.push_back({&counter, "isCut"});
    engine::rope::Rope& left = tie(holder, glm::vec3(-3.f, 9.f, 0.f));
    engine::rope::Rope& right = tie(holder, glm::vec3(3.f, 9.f, 0.f));
    steps(3);
    EXPECT_EQ(counter.RopeHoldCount, 2);

    tearInTheMiddle(left);
    steps(2);
    EXPECT_EQ(counter.RopeHoldCount, 1);
    EXPECT_FALSE(plank.isZhuan);
    tearInTheMiddle(left); // the same rope again: no second call
    steps(2);
    EXPECT_EQ(counter.RopeHoldCount, 1);
    EXPECT_FALSE(plank.isZhuan);

    tearInTheMiddle(right);
    steps(1);
    EXPECT_TRUE(plank.isZhuan);
}

TEST_F(PlankWiringTest, ACallWhoseTargetIsGoneIsReportedAndTheOthersStillRun) {
    SceneObject& holder = make("PlankHolder", nullptr, glm::vec3(0.f, 4.f, 0.f));
    auto& counter = holder.addComponent<game::CutEnd>();
    counter.RopeHoldCount = 3;
    SceneObject& gone = make("Gone");
    auto& wiring = holder.addComponent<engine::rope::RopeTornEvent>();
    wiring.onTorn.push_back({&gone.addComponent<game::CutEnd>(), "isCut"});
    wiring.onTorn.push_back({&counter, "isCut"});
    engine::world().destroy(gone);
    engine::rope::Rope& rope = tie(holder, glm::vec3(0.f, 9.f, 0.f));
    steps(2);
    int errors = 0;
    const int sink = engine::log::attach([&](const engine::log::Line& line) {
        if (line.level == engine::log::Level::Error) ++errors;
    });
    tearInTheMiddle(rope);
    steps(1);
    engine::log::detach(sink);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(counter.RopeHoldCount, 2);
}

} // namespace
} // namespace hazardtest
