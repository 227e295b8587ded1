#pragma once
// Walks a character over the navigation mesh by its animation's root motion. The driver turns the
// character towards the navigation agent's steering target and feeds the animator's locomotion
// value; the animation's root motion moves the character, and the agent is kept in step with
// where the animation put it. It also turns the character in place towards a direction, and can
// put it straight onto the mesh. Callbacks tell when a move or a turn ends and whether it got
// there; a callback field is cleared before its callback runs, so each runs at most once.
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/root_motion.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/texts.h"

namespace game {

enum class RemainingDistanceType : std::int32_t {
    PathEnd = 0,       // the last way point of the whole path
    WayPoint = 1,      // the current way point, Destination
    SteeringPoint = 2, // the agent's steering target, the next corner of its path
};

class RootDriveNavAgent final : public engine::Behaviour, public engine::RootMotionReceiver {
public:
    using StopCallback = std::function<void(bool)>;

    static constexpr float RotateStopAngle = 1.0f; // degrees

    std::string _animationLocomotionParam{texts::kNavLocomotionParam};
    float _animationStandingValue = 0.f;
    float _animationMovingValue = 1.f;
    float _animationMovingMinValue = 0.3f;
    float _animationLocomotionValueDampTime = 0.1f;
    float _maxNavMeshSampleDistance = 0.5f;
    std::int32_t _navMeshAreaMask = -1;
    float _approachDistance = 0.8f;

    // --- properties ---
    float StoppingDistance() const;
    void StoppingDistance(float value);
    float AngularSpeed() const;
    void AngularSpeed(float value);
    float ApproachDistance() const { return _approachDistance; }
    void ApproachDistance(float value) { _approachDistance = value; }
    const std::string& AnimationLocomotionParam() const { return _animationLocomotionParam; }
    void AnimationLocomotionParam(std::string value);
    bool Enabled() const { return enabled(); }
    void Enabled(bool value);
    const std::optional<glm::vec3>& Destination() const { return destination_; }
    const std::optional<glm::vec3>& TargetForward() const { return targetForward_; }
    std::vector<glm::vec3> NavPathCorners() const;
    std::vector<glm::vec3> MovingPath() const { return {_wayPoints.begin(), _wayPoints.end()}; }
    float LocomotionValue() const { return _locomotionValue; }
    bool IsLife() const { return _isLife; }

    // --- operations ---
    bool SetDestination(const glm::vec3& destination, StopCallback onMovingStop);
    void SetPath(const std::vector<glm::vec3>& wayPoints, StopCallback onMovingStop);
    void StopMoving();
    void CleanCallBack() { _onMovingStop = nullptr; }
    bool SetForward(glm::vec3 forward, bool stopMoving, StopCallback onRotateStop);
    void StopRotating();
    bool MoveCharacter(const glm::vec3& targetPosition, bool stopMoving);
    // Throws std::out_of_range for a value outside RemainingDistanceType.
    float GetRemainingLinearSqrDistance(RemainingDistanceType distanceType) const;
    float GetRemainingLinearDistance(RemainingDistanceType distanceType) const;
    void SetStopDistance(float distance);
    void SetCanUpDatePosition(bool canUpDate);
    void SetIsLife(bool islife);

    // --- engine hooks ---
    void onCreate() override;
    void onFrame() override;
    void onAnimatorMove() override;

private:
    float RotateCharacter();
    float DampMovingSpeedByDeflection(float speed, float angle) const;
    float DampMovingSpeedByRemainingDistance();
    void SetAnimationLocomotionValueWithDamp(float value);
    // Dequeues way points until the agent accepts one; false when none is left.
    bool TakeNextWayPoint();
    float StopDistanceSqr() const;
    glm::vec3 Position() const;
    std::string Context() const;

    std::optional<glm::vec3> targetForward_;
    std::optional<glm::vec3> destination_;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::nav::NavMeshAgent> _navAgent;
    std::deque<glm::vec3> _wayPoints;
    StopCallback _onRotateStop;
    StopCallback _onMovingStop;
    float _locomotionValue = 0.f;
    float _locomotionValueVelocity = 0.f;
    bool _isLife = true;
};

// The approach damping's curve of x = remaining distance / approach distance, in [0, 1].
float ApproachCurve(float x);

} // namespace game
