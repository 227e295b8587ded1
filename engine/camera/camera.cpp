/*
 * Picks cameras from the world and converts between world space, screen pixels and OpenGL
 * matrices. The conversions from the screen share one path: pixels to a -1..1 range, then scaling
 * by tanHalfFov() and aspect() to camera space, then the object's rotation and position;
 * worldToScreenPoint() runs it backwards. Screen size and transform are read afresh on each call,
 * with no matrix cached.
 */
#include "engine/camera/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/camera/camera_texts.h"
#include "engine/camera/screen.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : world().findObjectsOfType<Camera>())
        if (camera->enabled() && camera->sceneObject().compareTag(render_texts::kMainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::overCanvasCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : world().findObjectsOfType<Camera>())
        if (camera->enabled() && camera->overCanvas) out.push_back(camera);
    return out;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// Both sides become floats first; 800 / 600 in ints would give 1 instead of 1.333.
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }
float Camera::tanHalfFov() const { return std::tan(glm::radians(fieldOfView) * 0.5f); }

Ray Camera::screenPointToRay(const glm::vec3& screen) const {
    // On an 800 x 600 screen x = 600 gives 1200 / 800 - 1 = 0.5, halfway from the centre to the
    // right edge.
    const float ndcX = 2.f * screen.x / float(pixelWidth()) - 1.f;
    const float ndcY = 2.f * screen.y / float(pixelHeight()) - 1.f;
    // The point of the plane at depth 1 in front of the camera that the pixel shows.
    const glm::vec3 atDepthOne{ndcX * tanHalfFov() * aspect(), ndcY * tanHalfFov(), 1.f};
    const glm::quat rotation = transform().rotation();
    Ray ray;
    // Scaling the depth-1 point by the near distance puts the origin on the near plane, so
    // off-centre rays start farther from the camera than nearClipPlane.
    ray.origin = transform().position() + rotation * (atDepthOne * nearClipPlane);
    ray.direction = glm::normalize(rotation * atDepthOne);
    return ray;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    // Behind the camera local.z is negative, which mirrors x and y, so such a point can still land
    // within the screen; the sign of the returned z tells the two apart.
    const float ndcX = local.x / (local.z * tanHalfFov() * aspect());
    const float ndcY = local.y / (local.z * tanHalfFov());
    return {(ndcX + 1.f) * 0.5f * float(pixelWidth()), (ndcY + 1.f) * 0.5f * float(pixelHeight()), local.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const float ndcX = 2.f * screen.x / float(pixelWidth()) - 1.f;
    const float ndcY = 2.f * screen.y / float(pixelHeight()) - 1.f;
    // With a 60 degree view, aspect 1.333, ndcX 0.5 and depth 10, x is 0.5 * 0.577 * 1.333 * 10,
    // about 3.85 units to the right.
    const glm::vec3 local{ndcX * tanHalfFov() * aspect() * screen.z, ndcY * tanHalfFov() * screen.z, screen.z};
    return transform().position() + transform().rotation() * local;
}

glm::mat4 Camera::viewMatrix() const {
    // Inverting this takes a point 5 units ahead of the camera to z = 5, which the flip below
    // turns into -5.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    // Our forward is +z; OpenGL's eye looks down -z.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

} // namespace engine
