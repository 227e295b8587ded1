#pragma once
// A visible canvas element (image or text): its colour and whether the pointer can hit it.
// A graphic is drawn and hit inside its object's rect transform; without one it is neither.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    glm::vec4 colour{1.f};     // RGBA, 0 to 1
    bool raycastTarget = true; // takes part in pointer hit tests

    RectTransform* rectTransform() const;
    // The colour with its alpha multiplied by the canvas groups above it.
    glm::vec4 drawColour() const;
};

} // namespace engine
