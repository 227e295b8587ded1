// The shipped rope solver template, as the content build packed it and the shipped configuration
// names it: a copy is a solver whose cutting handler tears the copy's own rope, drawn as a tube.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/archive_key.h"
#include "engine/assets/asset_archive.h"
#include "engine/assets/resources.h"
#include "engine/assets/xor_cipher.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/rope/extruded_rope_renderer.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_solver.h"
#include "game/data/matter.h"
#include "game/data/game_set.h"
#include "game/level/collision_event_handler.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"
#include "tests/game/harness/fresh_state.h"

namespace {

// Runs on the assets the build produced instead of a template made in code, so it fails when
// packing, configuration and component loading do not fit together.
class ShippedRopeTemplateTest : public testing::Test {
protected:
    void SetUp() override { hf::test::resetGlobalState({.resourcesRoot = HF_BUILT_RESOURCES_DIR}); }
    // Resetting again keeps the opened archive and the resource root from reaching later tests in
    // the same process.
    void TearDown() override { hf::test::resetGlobalState(); }
};

TEST_F(ShippedRopeTemplateTest, TheConfiguredTemplateIsASolverWhoseHandlerTearsItsOwnRope) {
    // The template's path is read from the shipped configuration, not written here, so a path that
    // names nothing in the archive is caught.
    auto matterBytes = engine::assets::Resources::loadBytes(game::texts::kMatterResource);
    ASSERT_TRUE(matterBytes) << "the build ships no configuration asset";
    const game::Matter matter = nlohmann::json::parse(matterBytes->begin(), matterBytes->end()).get<game::Matter>();
    ASSERT_FALSE(matter.ropeSolver_Url.empty());

    auto archiveBytes = engine::assets::Resources::loadBytes(game::texts::kArchiveResource);
    ASSERT_TRUE(archiveBytes);
    // Deciphers the buffer in place, so it must come before the bytes are moved into the archive.
    engine::assets::xorCipher(*archiveBytes, engine::assets::kArchiveKey);
    game::GameSet::instance().assetBundle =
        engine::assets::AssetArchive::openFromMemory(std::move(*archiveBytes), std::string(game::texts::kArchiveResource));

    engine::SceneObject* shipped = game::ResourceManager::Instance().LoadRes<engine::SceneObject>(matter.ropeSolver_Url);
    ASSERT_TRUE(shipped) << matter.ropeSolver_Url;
    auto* solverTemplate = shipped->getComponent<engine::rope::RopeSolver>();
    ASSERT_TRUE(solverTemplate);
    engine::SceneObject& level = engine::world().createObject("Level");
    // Cloning one component copies its whole object with the children and returns the copy's
    // solver.
    engine::rope::RopeSolver& solver = engine::data::clone(*solverTemplate, &level.transform());
    // One frame lets the copy's components start before their links and subscriptions are checked.
    engine::world().runFrames(1);

    auto* handler = solver.sceneObject().getComponent<game::CollisionEventHandler>();
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->ropeSolver.get(), &solver);
    auto* rope = solver.sceneObject().getComponentInChildren<engine::rope::Rope>();
    ASSERT_TRUE(rope);
    // The rope must sit on a child object, not on the solver's own.
    EXPECT_NE(&rope->sceneObject(), &solver.sceneObject());
    EXPECT_EQ(handler->rope.get(), rope); // the copy's rope, not the template's
    EXPECT_TRUE(rope->sceneObject().getComponent<engine::MeshRenderer>());
    EXPECT_TRUE(rope->sceneObject().getComponent<engine::rope::ExtrudedRopeRenderer>());
    // Exactly one listener per event: the copied handler has subscribed, and only once.
    EXPECT_EQ(solver.colliderContacts.subscriberCount(), 1u);
    EXPECT_EQ(solver.particleContacts.subscriberCount(), 1u);
}

} // namespace
