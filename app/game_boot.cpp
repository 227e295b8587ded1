/*
 * Brings up the game or a test scene in the world. BootGame puts the layers, event system,
 * resource manager and terms in place first, because loading the scene already starts the game.
 * Whether that start-up finished is read from the configReady flag of the shared GameSet, which
 * QuitGame checks again before it saves. Standard exceptions from scene loading become log lines
 * and a false result.
 */
#include "app/game_boot.h"

#include <exception>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/l10n/localization.h"
#include "engine/ui/event_system.h"
#include "game/data/game_set.h"
#include "game/services/game_layers.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"

namespace app {
namespace {

constexpr const char* kBootFailed = "hangfree: the game cannot start (see the error above)";

// Missing terms leave every text untranslated; the game still runs.
void LoadTerms() {
    auto terms = engine::assets::Resources::loadJson(game::texts::kTermsResource);
    if (!terms) return; // the resources module has logged why
    // A failure stops here as a log line; BootGame gets no result from this function and goes on.
    try {
        engine::l10n::Localization::instance().load(*terms, game::texts::kTermsResource);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

} // namespace

bool BootGame() {
    game::NameGameLayers();
    engine::world().system<engine::EventSystem>(); // touches and clicks reach the screens
    game::ResourceManager::Instance(); // connects scene data to the game's assets
    LoadTerms();

    auto scene = engine::assets::Resources::loadJson(game::texts::kGameSceneResource);
    if (!scene) {
        engine::log::error(kBootFailed);
        return false;
    }
    try {
        engine::data::loadScene(*scene, std::string(game::texts::kGameSceneResource));
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        engine::log::error(kBootFailed);
        return false;
    }
    // A load that throws nothing is not enough: start-up can stop short inside it, which leaves
    // this flag unset.
    if (!game::GameSet::instance().configReady) {
        engine::log::error(kBootFailed);
        return false;
    }
    return true;
}

bool BootNavTest() {
    auto scene = engine::assets::Resources::loadJson(game::texts::kNavTestSceneResource);
    if (!scene) return false; // the resources module has logged why
    try {
        engine::data::loadScene(*scene, std::string(game::texts::kNavTestSceneResource));
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        return false;
    }
    return true;
}

void QuitGame() {
    // main calls this after demo scenes too, so the flag decides whether there is a record to
    // save.
    game::GameSet& hub = game::GameSet::instance();
    if (hub.configReady) hub.SaveUserData();
}

} // namespace app
