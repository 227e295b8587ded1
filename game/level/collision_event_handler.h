#pragma once
// Cuts the rope of its solver wherever the knife touches it. It listens to both contact events
// of the solver on its object and reads only the rope-against-collider ones (a rope touching
// another rope cuts nothing); a close enough contact with a cutter-tagged collider tears the
// rope's element at the touched particle. The rope's first tear also vibrates, plays the rope
// snap and releases what hangs on the rope's far end (the hero loses a rope, an axle starts to
// spin, a mace starts to move); later tears only tear.
//
// Which particles may be torn is fixed 1 s after the handler's first frame, from the solver's
// simplex count then: none before, and never the last two.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/rope/contact.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_solver.h"

namespace game {

class CollisionEventHandler final : public engine::Behaviour {
public:
    engine::Ref<engine::rope::RopeSolver> ropeSolver;
    int contactCount = 0;
    std::optional<engine::rope::CollisionEvent> lastCollisionArgs;
    engine::Ref<engine::rope::Rope> rope;
    bool isFirstCut = false;
    int SimCount = 0;
    // The rope's far-end attachment, on the hanging object (set by the rope builder).
    engine::Ref<engine::rope::ParticleAttachment> Tar2;
    int pointCount = 1;

    // Contacts farther apart than this do not cut.
    static constexpr double kCutDistance = 0.01;
    static constexpr float kReadSimplexDelay = 1.f;

    void getasd();
    void Solver_OnCollision(engine::rope::RopeSolver& sender, const engine::rope::CollisionEvent& e);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    // The rope's first cut lets go of what hangs on its far end.
    void ReleaseFarEnd();
    void Unsubscribe();

    engine::Ref<engine::rope::RopeSolver> subscribedSolver;
    int colliderSubscription = 0;
    int particleSubscription = 0;
};

} // namespace game
