#pragma once
// A rope builder: a fixed point of the level (a hook, or a point sliding along a beam) that ties
// one rope to each of its anchors on its first frame. Each rope gets its own solver, copied from
// the configured solver template under the builder's grandparent, a two-point blueprint from the
// builder to the anchor's rope end point and two attachments; the builder then tells the rope's
// cutting handler, the hero and an axle what the rope holds.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rope/extruded_rope_renderer.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_solver.h"

namespace game {

class CUUU final : public engine::Behaviour {
public:
    // The hanging objects, one rope each, in rope order. On the first frame an entry may be
    // replaced by the object below it that the rope pulls (the one with the rigid-body link).
    std::vector<engine::Ref<engine::SceneObject>> allPos;
    bool isDong = false;
    // The beam the builder slides along; its local x scale is its width.
    engine::Ref<engine::SceneObject> DongWood;
    // The rope end points, one per anchor (refilled on the first frame).
    std::vector<engine::Ref<engine::Transform>> nowPos;
    // One per rope built, entry i for rope i; only the last rope's blueprint stays alive.
    std::vector<engine::Ref<engine::rope::RopeBlueprint>> blueprint;
    // The parts of the last rope built.
    engine::Ref<engine::rope::RopeSolver> ropeSolver;
    engine::Ref<engine::rope::Rope> ropeActor;
    engine::Ref<engine::rope::ExtrudedRopeRenderer> ropeRenderer;
    engine::Ref<engine::rope::RopeCursor> ropeCursor;

    static constexpr float kSlideSpeed = 2.5f;    // units per second along the beam
    static constexpr float kSlideEndMargin = 0.5f; // the slide stops this far from each beam end
    static constexpr float kResolution = 0.5f;
    static constexpr int kPooledParticles = 100;
    static constexpr float kThicknessScale = 15.f;

    // Builds the rope from this builder to `Pos`, ending at entry i of nowPos.
    // False, with an error line, when no rope could be built (a broken template, or a path
    // longer than one rope may be).
    bool CreatRope(engine::SceneObject& Pos, int i);
    // The two legs of the slide; each starts the other when it ends.
    void MoveL();
    void MoveR();

    void onStart() override;

private:
    // Whether this builder's ropes start at the right end of its box and pull it.
    bool IsDynamicBuilder() const;
    glm::vec3 RopeStart() const;
    // The builder owns the blueprints that its list names.
    std::vector<std::unique_ptr<engine::rope::RopeBlueprint>> ownedBlueprints;
};

} // namespace game
