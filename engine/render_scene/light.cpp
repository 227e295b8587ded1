/*
 * Chooses the light for the scene: the first enabled one in the order the world lists them.
 */
#include "engine/render_scene/light.h"

#include "engine/core/world.h"

namespace engine {

Light* Light::main() {
    for (Light* light : world().findObjectsOfType<Light>())
        if (light->enabled()) return light;
    return nullptr;
}

} // namespace engine
