#pragma once
// A canvas: the root of a tree of canvas elements (rect transforms with images, texts, buttons).
//
// A screen canvas (the default) covers the screen. It is laid out at a reference resolution
// (portrait 1080 x 1920) and scaled to the screen as follows ("match width or height"):
//
//   scale = 2 ^ ((1 - match) * log2(screenWidth / referenceWidth)
//                +     match  * log2(screenHeight / referenceHeight))
//
// with match in [0, 1]: 0 scales by the width alone, 1 by the height alone, values between
// blend the two on a logarithmic scale. In "expand" mode the scale is the smaller of the two
// ratios instead, so the whole reference area fits on any screen shape and the canvas grows
// past it along the longer side. The canvas measures screen / scale canvas units, so
// with match 0 it is always 1080 units wide and its height follows the screen's shape. The
// canvas places its own object at the centre of the screen with a uniform scale of `scale`
// and no rotation, so that world units under it are screen pixels (origin bottom-left). A
// screen canvas is meant to be a root object; a canvas inside another canvas is an ordinary
// element of the outer one. The screen size comes from the input system (see input.h).
//
// A world-space canvas stays where its transform puts it and measures its rect transform's
// size; the renderer draws it in the scene, and it takes no pointer events.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
NLOHMANN_JSON_SERIALIZE_ENUM(CanvasRenderMode, {{CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                                {CanvasRenderMode::WorldSpace, "WorldSpace"}})

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
NLOHMANN_JSON_SERIALIZE_ENUM(ScreenMatchMode, {{ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                                               {ScreenMatchMode::Expand, "Expand"}})

class Canvas final : public Behaviour {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.f, 1920.f};

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    glm::vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 0.f;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

    // A screen canvas that is not inside another canvas: it covers the screen.
    bool coversScreen() const;
    // Screen pixels per canvas unit (1 for a world-space or nested canvas).
    float scaleFactor() const;
    // The canvas's size in canvas units (screen canvas) or its rect transform's size.
    glm::vec2 size() const;
    // Puts a screen canvas's object over the screen (position, scale, size); adds the rect
    // transform it needs if it has none. Does nothing for other canvases.
    void fitToScreen();

    RectTransform& rectTransform();
};

// The screen size in pixels that screen canvases cover (the input system's, or its default).
glm::vec2 screenSize();

} // namespace engine
