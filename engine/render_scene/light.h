#pragma once
// The scene's directional light: it shines along its object's forward (+z) axis with `colour`
// times `intensity`; `ambient` lights every surface from all sides. The renderer uses the first
// enabled light on an active object; without one, surfaces show their plain colour.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Light final : public Behaviour {
public:
    glm::vec4 colour{1.f};
    float intensity = 1.f;
    glm::vec4 ambient{0.4f, 0.4f, 0.4f, 1.f};

    // The first enabled light on an active object, or null.
    static Light* main();
};

} // namespace engine
