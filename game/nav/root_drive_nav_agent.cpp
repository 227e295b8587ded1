/*
 * Drives a character along agent paths by root motion. SetDestination, SetPath and SetForward
 * store a goal and a callback; onFrame turns the character, picks the next way point or stops, and
 * sends a damped speed to the animator; onAnimatorMove then applies the resulting motion.
 * destination_ is the mark of a running move and targetForward_ that of a running turn, and a move
 * takes precedence. Stopping clears this state before it runs the callback, so the callback may
 * start a new move or turn.
 */
#include "game/nav/root_drive_nav_agent.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/component_fields.h"
#include "engine/nav/nav_world.h"
#include "game/nav/nav_vectors.h"

namespace game {
namespace {

// Built by appending: GCC 12 at -O3 mistakes a chain of `"(" + std::string` for overlapping
// copies (-Wrestrict) and the build treats warnings as errors.
std::string Describe(const glm::vec3& p) {
    std::string text = "(";
    text.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append(", ");
    text.append(std::to_string(p.z)).append(")");
    return text;
}

float SqrDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

// Maps the share of the approach distance still left to a share of the moving value. Both halves
// give 0.5 at x = 0.5 (1 - 8/16 and 0 + 1/2), and the ends are 0 at x = 0 and 1 at x = 1.
float ApproachCurve(float x) {
    if (x < 0.5f) return 2.f * x - 8.f * x * x * x * x;
    const float r = 2.f - 2.f * x;
    return 2.f * x - 1.f + r * r * r * r / 2.f;
}

// --- properties ---

float RootDriveNavAgent::StoppingDistance() const { return _navAgent ? _navAgent->stoppingDistance : 0.f; }
void RootDriveNavAgent::StoppingDistance(float value) {
    if (_navAgent) _navAgent->stoppingDistance = value;
}
float RootDriveNavAgent::AngularSpeed() const { return _navAgent ? _navAgent->angularSpeed : 0.f; }
void RootDriveNavAgent::AngularSpeed(float value) {
    if (_navAgent) _navAgent->angularSpeed = value;
}

void RootDriveNavAgent::AnimationLocomotionParam(std::string value) { _animationLocomotionParam = std::move(value); }

void RootDriveNavAgent::Enabled(bool value) {
    // Stops before disabling, so that a running move still reports its end; a component already
    // disabled does not stop again.
    if (!value && enabled()) StopMoving();
    setEnabled(value);
}

std::vector<glm::vec3> RootDriveNavAgent::NavPathCorners() const {
    return _navAgent ? _navAgent->pathCorners() : std::vector<glm::vec3>{};
}

// --- creation ---

void RootDriveNavAgent::onCreate() {
    _animator = sceneObject().getComponent<engine::Animator>();
    _navAgent = sceneObject().getComponent<engine::nav::NavMeshAgent>();
    if (_navAgent) {
        // Position and rotation are written by this class, so the agent must not write them as
        // well.
        _navAgent->updatePosition = false;
        _navAgent->updateRotation = false;
    }
    // Slowing down has to begin no nearer than the stopping distance, a rule that
    // DampMovingSpeedByRemainingDistance tests again.
    if (_approachDistance < StoppingDistance()) _approachDistance = StoppingDistance() + 0.00001f;
}

// --- helpers ---

glm::vec3 RootDriveNavAgent::Position() const { return transform().position(); }

float RootDriveNavAgent::StopDistanceSqr() const { return StoppingDistance() * StoppingDistance(); }

std::string RootDriveNavAgent::Context() const {
    return std::string(texts::kLogNavContext) + sceneObject().name + std::string(texts::kLogNavContextEnd);
}

// Takes points off the queue until the agent accepts one; refused points are logged and dropped.
// On failure destination_ still holds the last refused point, so callers must clear it or call
// StopMoving, which needs it to measure the distance.
bool RootDriveNavAgent::TakeNextWayPoint() {
    while (!_wayPoints.empty()) {
        const glm::vec3 p = _wayPoints.front();
        _wayPoints.pop_front();
        destination_ = p;
        if (_navAgent && _navAgent->setDestination(p)) {
            // The agent's own version of the point is kept, so distances are measured to where it
            // is really heading.
            destination_ = _navAgent->destination();
            return true;
        }
        engine::log::error(std::string(texts::kLogNavWayPointRefused) + Describe(p) + Context());
    }
    return false;
}

// --- every frame ---

void RootDriveNavAgent::onFrame() {
    if (!_isLife) return;
    // Turning comes first because the angle left limits the speed. It may also run a turn callback
    // that starts a move, which the test of destination_ below then sees.
    const float deflection = RotateCharacter();
    float target = _animationStandingValue;
    if (destination_) {
        const float s = SqrDistance(Position(), *destination_);
        // Only the last point uses the stopping distance. The parameter is left unchanged in this
        // frame and falls towards the standing value from the next one.
        if (_wayPoints.empty() && s < StopDistanceSqr()) {
            StopMoving();
            return;
        }
        // Points on the way are changed at the approach distance, before the character slows for
        // them. TakeNextWayPoint has side effects and must stay last in this condition.
        if (!_wayPoints.empty() && s < _approachDistance * _approachDistance && !TakeNextWayPoint()) {
            StopMoving();
            return;
        }
        target = std::min(DampMovingSpeedByDeflection(_animationMovingValue, deflection),
                          DampMovingSpeedByRemainingDistance());
    }
    SetAnimationLocomotionValueWithDamp(target);
}

float RootDriveNavAgent::RotateCharacter() {
    engine::Transform& placement = transform();
    // Degrees per second become radians for this frame: 120 at a frame time of 0.02 s allows 2.4
    // degrees, about 0.042.
    const float maxRadians = engine::Time::deltaTime() * AngularSpeed() * glm::pi<float>() / 180.f;
    if (destination_) {
        glm::vec3 d = (_navAgent ? _navAgent->steeringTarget() : Position()) - Position();
        // Height is dropped so that the character stays upright. If nothing is left, as without an
        // agent, the direction is zero: no turn is made and the angle is 0.
        d.y = 0.f;
        d = NormalisedOrZero(d);
        const glm::vec3 forward = RotateTowards(placement.forward(), d, maxRadians);
        SetForwardDirection(placement, forward);
        return AngleDegrees(forward, d);
    }
    if (targetForward_) {
        const glm::vec3 forward = RotateTowards(placement.forward(), *targetForward_, maxRadians);
        SetForwardDirection(placement, forward);
        const float angle = AngleDegrees(forward, *targetForward_);
        if (angle < RotateStopAngle) {
            // The callback is taken out and the turn cleared before the call, so a SetForward made
            // inside it is not wiped afterwards.
            StopCallback callback = std::move(_onRotateStop);
            _onRotateStop = nullptr;
            targetForward_.reset();
            if (callback) callback(true);
        }
        return angle;
    }
    return 0.f;
}

float RootDriveNavAgent::DampMovingSpeedByDeflection(float speed, float angle) const {
    // At 90 degrees half the speed is left, and at 180 none, so the character turns on the spot.
    return speed * (1.f - std::abs(angle) / 180.f);
}

float RootDriveNavAgent::DampMovingSpeedByRemainingDistance() {
    const float stop = StoppingDistance();
    if (_approachDistance < stop)
        engine::log::error(std::string(texts::kLogNavApproachBelowStop) + std::to_string(_approachDistance) +
                           std::string(texts::kLogNavApproachBelowStopMid) + std::to_string(stop) + Context());
    // Squared distances are compared, and the root is taken only inside the slowing range. With an
    // approach distance of 2 and 1 left, x is 0.5 and half the moving value results, unless the
    // minimum is higher.
    const float s = GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint);
    if (s < stop * stop) return 0.f;
    if (s > _approachDistance * _approachDistance) return _animationMovingValue;
    const float x = std::sqrt(s) / _approachDistance;
    return std::max(ApproachCurve(x) * _animationMovingValue, _animationMovingMinValue);
}

void RootDriveNavAgent::SetAnimationLocomotionValueWithDamp(float value) {
    // The damping velocity is kept in a field because each frame continues from the one before.
    _locomotionValue = engine::math::smoothDamp(_locomotionValue, value, _locomotionValueVelocity,
                                                _animationLocomotionValueDampTime, engine::Time::deltaTime());
    if (_animator) _animator->setFloat(_animationLocomotionParam, _locomotionValue);
}

// --- distance queries ---

float RootDriveNavAgent::GetRemainingLinearSqrDistance(RemainingDistanceType distanceType) const {
    if (!destination_) return 0.f;
    switch (distanceType) {
    case RemainingDistanceType::SteeringPoint:
        return SqrDistance(Position(), _navAgent ? _navAgent->steeringTarget() : Position());
    case RemainingDistanceType::WayPoint: return SqrDistance(Position(), *destination_);
    case RemainingDistanceType::PathEnd:
        // With way points queued, the end is the last of them; otherwise it is the current
        // destination. The distance is a straight line, not the length of the path.
        return SqrDistance(Position(), _wayPoints.empty() ? *destination_ : _wayPoints.back());
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    throw std::out_of_range(std::string(texts::kNavBadDistanceType) + std::to_string(std::int32_t(distanceType)));
}

float RootDriveNavAgent::GetRemainingLinearDistance(RemainingDistanceType distanceType) const {
    return std::sqrt(GetRemainingLinearSqrDistance(distanceType));
}

// --- moves ---

bool RootDriveNavAgent::SetDestination(const glm::vec3& destination, StopCallback onMovingStop) {
    // The old move ends first and reports to its own callback. If the agent then refuses the new
    // point, no move is running and the new callback gets false at once.
    StopMoving();
    if (_navAgent && _navAgent->setDestination(destination)) {
        destination_ = _navAgent->destination();
        _onMovingStop = std::move(onMovingStop);
        return true;
    }
    if (onMovingStop) onMovingStop(false);
    return false;
}

void RootDriveNavAgent::SetPath(const std::vector<glm::vec3>& wayPoints, StopCallback onMovingStop) {
    StopMoving();
    // Filled after StopMoving, which clears the queue of a running move.
    _wayPoints.assign(wayPoints.begin(), wayPoints.end());
    if (_wayPoints.empty()) {
        // An empty path counts as already completed.
        if (onMovingStop) onMovingStop(true);
        return;
    }
    if (TakeNextWayPoint()) {
        _onMovingStop = std::move(onMovingStop);
        return;
    }
    engine::log::error(std::string(texts::kLogNavNoWayPointAccepted) + Context());
    // Removes the refused point that TakeNextWayPoint left behind; otherwise onFrame would treat
    // it as a running move.
    destination_.reset();
    if (onMovingStop) onMovingStop(false);
}

void RootDriveNavAgent::StopMoving() {
    if (!destination_) return;
    if (_onMovingStop) {
        StopCallback callback = std::move(_onMovingStop);
        _onMovingStop = nullptr;
        if (_navAgent) _navAgent->resetPath();
        // Measured while destination_ and the way points still exist: without a destination the
        // query returns 0, which would report every stop as an arrival. Way points still queued
        // make the last one count.
        const float s = GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd);
        destination_.reset();
        _wayPoints.clear();
        callback(s <= StopDistanceSqr());
        return;
    }
    destination_.reset();
    _wayPoints.clear();
    if (_navAgent) _navAgent->resetPath();
}

// --- turns ---

bool RootDriveNavAgent::SetForward(glm::vec3 forward, bool stopMoving, StopCallback onRotateStop) {
    // An earlier turn is ended and reported even if the new request is refused below.
    StopRotating();
    forward.y = 0.f;
    // denorm_min is the smallest positive float, so only a squared length of exactly zero is
    // refused, as for a vertical direction after y is cleared.
    if (glm::dot(forward, forward) < std::numeric_limits<float>::denorm_min()) {
        engine::log::error(std::string(texts::kLogNavZeroForward) + Context());
        if (onRotateStop) onRotateStop(true);
        return false;
    }
    // A turn cannot run beside a move, because RotateCharacter follows the path first. The caller
    // chooses between ending the move and having the turn refused.
    if (destination_) {
        if (!stopMoving) {
            engine::log::error(std::string(texts::kLogNavTurnWhileMoving) + Context());
            if (onRotateStop) onRotateStop(false);
            return false;
        }
        StopMoving();
    }
    targetForward_ = glm::normalize(forward);
    _onRotateStop = std::move(onRotateStop);
    return true;
}

void RootDriveNavAgent::StopRotating() {
    if (!targetForward_) return;
    if (_onRotateStop) {
        // The angle is taken before the target is cleared; the callback learns whether the turn
        // was close enough to count as finished.
        const float a = AngleDegrees(transform().forward(), *targetForward_);
        StopCallback callback = std::move(_onRotateStop);
        _onRotateStop = nullptr;
        targetForward_.reset();
        callback(a < RotateStopAngle);
        return;
    }
    targetForward_.reset();
}

// --- placement ---

bool RootDriveNavAgent::MoveCharacter(const glm::vec3& targetPosition, bool stopMoving) {
    const auto point = engine::nav::samplePosition(targetPosition, _maxNavMeshSampleDistance, _navMeshAreaMask);
    // With no mesh point in range nothing has been changed yet, so a false result leaves both
    // position and move as they were.
    if (!point) return false;
    transform().setPosition(*point);
    if (stopMoving) {
        if (_navAgent) _navAgent->warp(*point);
        // The transform has already moved, so the callback's result is judged from the new place.
        StopMoving();
    } else if (destination_ && _navAgent) {
        _navAgent->warp(*point);
        // The move goes on: the agent is given the same destination again, to be reached from the
        // new position.
        _navAgent->setDestination(*destination_);
    }
    return true;
}

void RootDriveNavAgent::SetStopDistance(float distance) {
    StoppingDistance(distance);
    // Equal distances remove the slowing range: the character keeps full speed until it is inside
    // the stopping distance.
    _approachDistance = distance;
}

void RootDriveNavAgent::SetCanUpDatePosition(bool canUpDate) {
    if (_navAgent) _navAgent->updatePosition = canUpDate;
}

void RootDriveNavAgent::SetIsLife(bool islife) {
    _isLife = islife;
    if (_navAgent) _navAgent->setEnabled(false);
}

// --- root motion ---

void RootDriveNavAgent::onAnimatorMove() {
    if (!_animator) return;
    const glm::vec3 r = _animator->rootPosition();
    float y = r.y;
    if (_isLife) {
        if (_navAgent) {
            // The agent's height is read before the agent is given a position. That position is
            // the transform's current one, from before this step, since the transform is written
            // last.
            y = _navAgent->nextPosition().y;
            _navAgent->setNextPosition(Position());
            _navAgent->setVelocity(_animator->velocity());
        } else {
            // Without an agent the character keeps its present height.
            y = Position().y;
        }
    } else {
        // When not alive, the animation sets the whole pose, including height and rotation;
        // otherwise RotateCharacter owns the rotation.
        transform().setRotation(_animator->rootRotation());
    }
    transform().setPosition(glm::vec3(r.x, y, r.z));
}

HF_COMPONENT(RootDriveNavAgent, _animationLocomotionParam, _animationStandingValue, _animationMovingValue,
             _animationMovingMinValue, _animationLocomotionValueDampTime, _maxNavMeshSampleDistance,
             _navMeshAreaMask, _approachDistance)

} // namespace game
