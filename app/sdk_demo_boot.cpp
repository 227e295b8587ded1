/*
 * Puts the event system in the world, then loads the sample scene from its JSON resource. A
 * resource that does not load and a standard exception from the scene loader both come back as
 * false, never as an exception.
 */
#include "app/sdk_demo_boot.h"

#include <exception>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/event_system.h"
#include "sdk/util/sdk_texts.h"

namespace app {

bool BootSdkDemo() {
    engine::world().system<engine::EventSystem>(); // clicks reach the buttons
    const std::string resource(sdk::texts::demo::kSceneResource);
    auto scene = engine::assets::Resources::loadJson(resource);
    if (!scene) return false; // the resources module has logged why
    try {
        engine::data::loadScene(*scene, resource);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        return false;
    }
    return true;
}

} // namespace app
