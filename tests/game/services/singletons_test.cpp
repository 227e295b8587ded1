// The three singleton bases.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/services/self_made_singleton.h"
#include "game/services/lasting_singleton.h"
#include "game/services/scene_singleton.h"
#include "game/texts.h"
#include "tests/game/harness/fresh_state.h"

namespace probe {

class Made final : public game::D_Singleton<Made> {
public:
    // The counters are static because they must outlive the instance: `disposed` is read after the
    // object that raised it is gone.
    static inline int initialized = 0;
    static inline int disposed = 0;

protected:
    void Initialize() override { ++initialized; }
    void Dispose() override { ++disposed; }
};

class Placed final : public game::O_Singleton<Placed> {
public:
    static inline int initialized = 0;

protected:
    void Initialize() override { ++initialized; }
};

class Bound final : public game::S_Singleton<Bound> {};

} // namespace probe

namespace {

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        hf::test::resetGlobalState();
        // Zeroed after the reset, not before: if the reset destroys a left-over instance, its
        // Dispose would still raise a counter.
        probe::Made::initialized = probe::Made::disposed = probe::Placed::initialized = 0;
    }
    void TearDown() override { hf::test::resetGlobalState(); }
};

TEST_F(Singletons, DSingletonMakesOneNamedObjectThatSurvivesSceneLoads) {
    // The first Instance() call makes the object and runs Initialize; the later ones return the
    // same address without running it again.
    probe::Made& made = probe::Made::Instance();
    EXPECT_EQ(probe::Made::initialized, 1);
    EXPECT_EQ(&probe::Made::Instance(), &made);
    EXPECT_EQ(made.sceneObject().name, std::string(game::texts::kSingletonPrefix) + "probe::Made");
    engine::world().loadScene("Next");
    EXPECT_EQ(&probe::Made::Instance(), &made) << "kept across scene loads";
    EXPECT_EQ(probe::Made::initialized, 1);

    // Destruction happens within this call, so Dispose can be checked without running a frame.
    // `made` must not be used from here on; the next Instance() call builds a new object.
    engine::world().destroyImmediate(made.sceneObject());
    EXPECT_EQ(probe::Made::disposed, 1);
    probe::Made& again = probe::Made::Instance();
    EXPECT_EQ(probe::Made::initialized, 2) << "a destroyed instance is made anew";
    EXPECT_TRUE(again.sceneObject().activeInHierarchy());
}

TEST_F(Singletons, OSingletonKeepsTheFirstAndDestroysLaterOnes) {
    auto& first = engine::world().createObject("First").addComponent<probe::Placed>();
    auto& second = engine::world().createObject("Second").addComponent<probe::Placed>();
    EXPECT_EQ(probe::Placed::Instance(), &first);
    // Still 1 with two components added: the duplicate is turned away without its Initialize being
    // run.
    EXPECT_EQ(probe::Placed::initialized, 1);
    // The duplicate is only marked at this point. A frame is run to let its destruction finish
    // before Instance() is asked again.
    EXPECT_TRUE(second.sceneObject().destroying());
    engine::world().runFrames(1);
    EXPECT_EQ(probe::Placed::Instance(), &first) << "the duplicate's destruction leaves the first registered";
    engine::world().loadScene("Next");
    EXPECT_EQ(probe::Placed::Instance(), &first);
}

// Instance() gives a pointer here, and callers must expect null after a scene load, whereas
// D_Singleton's makes a new object when none is left.
TEST_F(Singletons, SSingletonDiesWithItsScene) {
    auto& bound = engine::world().createObject("Bound").addComponent<probe::Bound>();
    EXPECT_EQ(probe::Bound::Instance(), &bound);
    engine::world().loadScene("Next");
    EXPECT_EQ(probe::Bound::Instance(), nullptr);
}

} // namespace
