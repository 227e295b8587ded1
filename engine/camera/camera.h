#pragma once
// A perspective camera looking along its object's forward (+z), covering the whole screen.
// Screen points are pixels with the origin at the bottom left and y up.
//
// It draws the objects whose layer is in its culling mask. The main camera draws the scene
// under the screen canvases; a camera marked `overCanvas` draws after them, on a cleared depth
// buffer, so that a model (a preview in a screen's panel) is seen in front of the screens.
//
// viewMatrix() maps the world to the usual OpenGL eye space (the camera looking down -z), so
// that projectionMatrix() is a standard OpenGL perspective; only the camera's position and
// rotation count, not its scale.
#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/camera/ray.h"

namespace engine {

class Camera final : public Behaviour {
public:
    float fieldOfView = 60.f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    std::uint32_t cullingMask = 0xffffffffu; // one bit per layer
    bool overCanvas = false;

    bool draws(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    // The first enabled camera, on an active object tagged render_texts::kMainCameraTag, or null.
    static Camera* main();
    // The enabled cameras on active objects that draw over the screen canvases, in creation order.
    static std::vector<Camera*> overCanvasCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The ray from the near plane through the screen point (its z is ignored).
    Ray screenPointToRay(const glm::vec3& screen) const;
    // x and y in pixels, z the depth in front of the camera in world units. A point in the
    // camera's own plane (depth 0) has no screen point: its x and y are not finite.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // The world point that the screen point (x, y in pixels) shows at depth z in front of the
    // camera; the inverse of worldToScreenPoint.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;

    // The frame count of the last frame the renderer drew through this camera, -1 before any.
    std::int64_t lastDrawnFrame() const { return lastDrawnFrame_; }
    void noteDrawn(std::int64_t frame) { lastDrawnFrame_ = frame; }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

private:
    float tanHalfFov() const;
    std::int64_t lastDrawnFrame_ = -1;
};

} // namespace engine
