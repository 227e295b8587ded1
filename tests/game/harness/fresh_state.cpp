/*
 * Puts the process-wide singletons that the game's tests touch back to a known start, one call
 * after another in a single function. The seed is used twice, for the world's own reset and for
 * the global random source.
 */
#include "tests/game/harness/fresh_state.h"

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/physics/layers.h"
#include "engine/storage/data_directory.h"
#include "game/data/game_set.h"
#include "tests/sdk/sdk_test_support.h"

namespace hf::test {

void resetGlobalState(const FreshStart& start) {
    engine::world().reset(start.seed);
    game::GameSet::ResetInstanceForTests();
    engine::l10n::Localization::instance().clear();
    engine::Layers::reset();
    engine::Random::seed(start.seed);
    engine::storage::setDataDirectory(start.dataDirectory);
    engine::assets::Resources::setResourcesRoot(start.resourcesRoot);
    sdk_test::ResetSdkState();
}

} // namespace hf::test
