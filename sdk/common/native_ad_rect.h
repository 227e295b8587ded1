#pragma once
// What the native-advertisement placement needs to know about the canvas rectangle it covers
// and the camera that renders that canvas. The screen canvas and its camera implement these.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sdk {

class NativeAdRect {
public:
    virtual ~NativeAdRect() = default;
    // World-space corners in the engine's order: bottom-left, top-left, top-right, bottom-right.
    virtual std::array<glm::vec3, 4> worldCorners() const = 0;
    // Height in pixels of the screen the canvas is drawn on.
    virtual float screenPixelHeight() const = 0;
};

class NativeAdCamera {
public:
    virtual ~NativeAdCamera() = default;
    // Screen pixels, origin at the bottom-left, y upwards.
    virtual glm::vec2 worldToScreenPoint(const glm::vec3& world) const = 0;
};

} // namespace sdk
