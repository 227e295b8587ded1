#pragma once
// Turns a finished swipe into cuts. Sits on the camera that draws the scene: it keeps where the
// touch began and where it last moved; when the touch ends it samples points along the swipe,
// casts a ray from the camera through each and cuts every SplitObject a ray hits, once per swipe,
// with the plane that holds the swipe's direction in the world and the ray's. After every frame
// its camera draws, it draws the last swipe as a green line over the screen.
//
// Screen points are pixels, (0, 0) at the bottom left. A ray hits the nearest collider; where an
// object cut earlier in the swipe (present until the end of the frame) is about as near, the ray
// meets that object rather than its pieces in the same place.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/raycast_hit.h"
#include "engine/camera/camera.h"
#include "meshsplit/split_object.h"

namespace SplitMesh {

class SplitInput final : public engine::Behaviour {
public:
    // Distance between samples along the swipe in screen-normalised units (x over the screen's
    // width, y over its height); also the shortest swipe that cuts. Must be greater than 0.
    float raySpace = 0.2f;
    glm::vec3 startPoint{0.f};
    glm::vec3 endPoint{0.f};
    glm::vec3 screenSize{0.f}; // (width, height, 0) in pixels, written after each drawn frame
    engine::Ref<engine::Camera> splitCamera;
    Plane cutPlane;
    std::vector<engine::Ref<SplitObject>> splitThisSwipe;

    void onStart() override;
    void onFrame() override;

    // Samples the swipe and cuts what the rays hit. Throws what a failing cut throws, after the
    // objects already cut.
    void SetSplitObject(const glm::vec3& from, const glm::vec3& to);
    // Refreshes screenSize and asks for the line between the screen points.
    void GLLine(const glm::vec2& from, const glm::vec2& to);

private:
    void afterRender();
    std::optional<engine::RaycastHit> swipeHit(const engine::Ray& ray) const;
    std::int64_t lastSeenDrawnFrame_ = -1;
};

} // namespace SplitMesh
