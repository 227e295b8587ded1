/*
 * Walks a character to a clicked point by root motion. onFrame turns the distance left into the
 * animator parameter and takes new clicks, while onAnimatorMove applies the motion that results
 * and keeps the agent at the same place.
 */
#include "game/nav/root_drive_nav.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/data/component_fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "game/texts.h"

namespace game {

float RootDriveNav::ParameterForDistance(float d) {
    if (d < 0.3f) return 0.f;
    // A distance of 1.2 gives 0.3. The ramp meets the upper value at 2, but starts with a step
    // from 0 to 0.075 at 0.3.
    if (d < 2.f) return d * 0.25f;
    return 0.5f;
}

void RootDriveNav::onStart() {
    _animator = sceneObject().getComponent<engine::Animator>();
    _navAgent = sceneObject().getComponent<engine::nav::NavMeshAgent>();
    if (_navAgent) {
        _navAgent->resetPath();
        // The agent only plans; onAnimatorMove places the character, and two writers would compete
        // for the transform.
        _navAgent->updatePosition = false;
    }
    // Starting at its own position makes the distance 0, so it stands until the first click.
    _destination = transform().position();
}

void RootDriveNav::onFrame() {
    const float d = glm::distance(transform().position(), _destination);
    // Set before the click is read, so a new destination changes the parameter from the next frame
    // on.
    if (_animator) _animator->setFloat(texts::kNavTestDriverParam, ParameterForDistance(d));
    engine::Input& input = engine::input();
    if (!input.getMouseButtonDown(engine::Input::kRightButton)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->screenPointToRay(input.mousePosition());
    auto& physics = engine::world().system<engine::PhysicsWorld>();
    const auto hit = physics.raycast(ray.origin, ray.direction, kRayLength);
    if (!hit) return;
    _destination = hit->point;
    if (_navAgent) _navAgent->setDestination(_destination);
}

void RootDriveNav::onAnimatorMove() {
    if (!_animator || !_navAgent) return;
    const glm::vec3 r = _animator->rootPosition();
    // Root motion gives x and z, the agent gives the height. The height is read again for the
    // transform, after the agent has its new position.
    _navAgent->setNextPosition(glm::vec3(r.x, _navAgent->nextPosition().y, r.z));
    transform().setPosition(glm::vec3(r.x, _navAgent->nextPosition().y, r.z));
}

HF_COMPONENT(RootDriveNav)

} // namespace game
