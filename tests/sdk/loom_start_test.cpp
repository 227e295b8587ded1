// The dispatcher made on first use while a scene is being built. A process of its own: the
// dispatcher is made once per run, and the other suites make theirs before any test runs.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "sdk/util/sdk_texts.h"

namespace {

// Its hooks never ran when it goes, so only its own end can stop it from staying current.
TEST(LoomStart, ADispatcherMadeAndDestroyedDuringABuildIsNotLeftCurrent) {
    engine::world().reset();
    {
        engine::ConstructionScope building;
        sdk::Loom* made = sdk::Loom::Current();
        ASSERT_NE(made, nullptr);
        engine::world().destroyImmediate(made->sceneObject());
        EXPECT_EQ(sdk::Loom::Current(), nullptr);
    }
    engine::log::Capture log;
    sdk::Loom::QueueOnMainThread([](const std::any&) {}, std::any());
    EXPECT_TRUE(log.contains(sdk::texts::kLoomNoDispatcher, engine::log::Level::Error));
    engine::world().runFrames(1);
    engine::world().reset();
}

} // namespace
