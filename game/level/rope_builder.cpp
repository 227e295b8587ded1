/*
 * Hangs one rope from the builder to each of its anchors when it starts. For each entry, onStart
 * looks up the end point, holds an axle still or swaps the anchor for its linked body, and then
 * calls CreatRope, which clones a solver, lays a two-point path and attaches both ends. CreatRope
 * reads its end point from nowPos[i], so that entry has to be added first. The ropeSolver,
 * ropeActor, ropeRenderer and ropeCursor fields are shared, and a later build overwrites what an
 * earlier one left there. On a beam, MoveL and MoveR keep calling each other to slide the builder.
 */
#include "game/level/rope_builder.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/rope/collision_filter.h"
#include "engine/rope/control_point.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/tween/transform_tweens.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/collision_event_handler.h"
#include "game/level/player.h"
#include "game/level/axle.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"

namespace game {
namespace {

using engine::rope::AttachmentKind;
using engine::rope::ParticleAttachment;

// The axle that carries an anchor: on the anchor's grandparent.
zhuanzhou* AxleOf(const engine::SceneObject& anchor) {
    // An anchor with no parent or no grandparent gives null here, which onStart reads as "no
    // axle".
    const engine::Transform* parent = anchor.transform().parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? grandparent->sceneObject().getComponent<zhuanzhou>() : nullptr;
}

engine::rope::ControlPoint PathPoint(const glm::vec3& position, std::string_view name) {
    engine::rope::ControlPoint point;
    point.position = position;
    // Zero tangents put no bend in the path, so two such points are joined by a straight line.
    point.inTangent = glm::vec3(0.f);
    point.outTangent = glm::vec3(0.f);
    point.normal = glm::vec3(0.f, 1.f, 0.f);
    point.mass = 0.1f;
    point.rotationalMass = 0.1f;
    point.thickness = 0.1f;
    point.filter = engine::rope::filter::kDefault; // collides with every category; its own is bit 0
    point.color = glm::vec4(1.f);
    point.name = std::string(name);
    return point;
}

ParticleAttachment& Attach(engine::rope::Rope& rope, engine::Transform& target, int group, AttachmentKind kind) {
    ParticleAttachment& attachment = rope.sceneObject().addComponent<ParticleAttachment>();
    attachment.target = target;
    const auto& groups = rope.blueprint()->groups();
    // A group index past the blueprint's groups leaves particleGroup as the new component had it.
    if (std::size_t(group) < groups.size()) attachment.particleGroup = groups[std::size_t(group)];
    attachment.kind = kind;
    return attachment;
}

} // namespace

void CUUU::onStart() {
    if (engine::SceneObject* beam = DongWood.get()) {
        // The beam is shown only for a sliding builder, and the slide starts only when there is a
        // beam.
        beam->setActive(isDong);
        if (isDong) MoveL();
    }
    nowPos.clear();
    // allPos may only be replaced entry by entry here, never grown or shrunk.
    for (std::size_t i = 0; i < allPos.size(); ++i) {
        engine::SceneObject* anchor = allPos[i].get();
        if (!anchor) { // nothing hangs here: no rope, but the entries stay in rope order
            nowPos.emplace_back();
            blueprint.emplace_back();
            continue;
        }
        // The end point is the child of the anchor as the scene gave it, before any replacement.
        engine::Transform* endPoint = anchor->transform().find(texts::kRopeEndPointName);
        // Added even when the end point is null, so that nowPos[i] still belongs to allPos[i].
        nowPos.emplace_back(endPoint);
        // The axle is tested first: an anchor on an axle keeps its own object, and its children
        // are not searched for a link.
        if (zhuanzhou* axle = AxleOf(*anchor)) {
            axle->isZhuan = false; // held still until this rope's first cut
        } else if (auto* link = anchor->getComponentInChildren<engine::rope::RigidbodyLink>()) {
            // From here on the linked body stands for the anchor: the rope is tied to it, the
            // Player is looked up on it, and allPos names it. The end point still comes from the
            // original object.
            anchor = &link->sceneObject();
            allPos[i] = anchor;
        }
        // The earlier ropes took their own copies of their blueprints.
        ownedBlueprints.clear();
        if (!endPoint) {
            engine::log::error(std::string(texts::kLogRopeNoEndPoint) + sceneObject().name + " -> " + anchor->name);
            blueprint.emplace_back(); // keep entry i for rope i
            continue;
        }
        // Only a rope that was built holds the hero, or he could never be released.
        if (CreatRope(*anchor, int(i)))
            if (Player* hero = anchor->getComponent<Player>()) ++hero->RopeHoldCount;
    }
}

// Each way out leaves exactly one new entry in blueprint: a null one when the template fails, the
// plan itself otherwise. The caller therefore adds none after this call.
bool CUUU::CreatRope(engine::SceneObject& Pos, int i) {
    // Without a configured matter nothing is loaded; the null template then ends in the error
    // branch below with an empty path in the message.
    const Matter* matter = GameSet::instance().matter.get();
    const std::string templatePath = matter ? matter->ropeSolver_Url : std::string();
    engine::SceneObject* solverTemplate =
        matter ? ResourceManager::Instance().LoadRes<engine::SceneObject>(templatePath) : nullptr;
    auto* templateSolver = solverTemplate ? solverTemplate->getComponent<engine::rope::RopeSolver>() : nullptr;
    if (!templateSolver) {
        engine::log::error(std::string(texts::kLogRopeNoTemplate) + templatePath);
        blueprint.emplace_back();
        return false;
    }
    engine::Transform* parent = transform().parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    engine::rope::RopeSolver& solver = engine::data::clone(*templateSolver, grandparent);
    ropeSolver = solver;
    engine::rope::Rope* rope = solver.sceneObject().getComponentInChildren<engine::rope::Rope>();
    auto* handler = solver.sceneObject().getComponent<CollisionEventHandler>();
    auto* tube = rope ? rope->sceneObject().getComponent<engine::rope::ExtrudedRopeRenderer>() : nullptr;
    // All three parts are used without a further test below, so a template lacking one is refused
    // before anything is configured.
    if (!rope || !handler || !tube) {
        engine::log::error(std::string(texts::kLogRopeBadTemplate) + templatePath);
        blueprint.emplace_back();
        return false;
    }
    ropeActor = rope;
    engine::SceneObject& ropeObject = rope->sceneObject();

    if (auto* look = ropeObject.getComponent<engine::MeshRenderer>()) {
        // The chosen index must lie inside the material list; otherwise the rope keeps the
        // template's material.
        if (GameManager* manager = GameSet::instance().gameManager.get();
            manager && manager->mer >= 0 && std::size_t(manager->mer) < manager->ropeMeterial.size())
            look->material = manager->ropeMeterial[std::size_t(manager->mer)];
    }
    ropeRenderer = tube;
    tube->uvScale = glm::vec2(1.f, 1.f);
    tube->normalizeV = false;
    tube->uvAnchor = 1.f;
    tube->thicknessScale = kThicknessScale;

    // The plan lives on the heap behind a unique_ptr, so its address stays the same when the
    // vector grows, and the references to it hold until ownedBlueprints is cleared.
    auto& made = ownedBlueprints.emplace_back(std::make_unique<engine::rope::RopeBlueprint>());
    engine::rope::RopeBlueprint& plan = *made;
    blueprint.emplace_back(plan);
    plan.resolution = kResolution;
    plan.pooledParticles = kPooledParticles;

    engine::rope::RopeCursor& cursor = ropeObject.addComponent<engine::rope::RopeCursor>();
    cursor.cursorMu = 0.f;
    cursor.direction = true;
    ropeCursor = cursor;

    // The path is filled and its events are flushed before setBlueprint, so that the rope is given
    // a finished plan.
    plan.path.clear();
    plan.path.insertControlPoint(0, PathPoint(RopeStart(), texts::kRopeStartControlName));
    plan.path.insertControlPoint(1, PathPoint(nowPos[std::size_t(i)]->position(), texts::kRopeEndControlName));
    plan.path.flushEvents();
    rope->setBlueprint(plan);
    // The plan was already listed in blueprint above, so this exit adds no null entry. Destroying
    // the solver object takes the rope below it away too.
    if (rope->blueprint()->tooLong()) { // the rope has logged why; nothing of it stays
        engine::world().destroy(solver.sceneObject());
        return false;
    }

    // Group 0 is the builder's end and group 1 the anchor's end. The near end is Dynamic only for
    // the two special builder names.
    Attach(*rope, transform(), 0, IsDynamicBuilder() ? AttachmentKind::Dynamic : AttachmentKind::Static);
    ParticleAttachment& farEnd = Attach(*rope, Pos.transform(), 1, AttachmentKind::Dynamic);
    // The cutting handler and the hero are given the same far attachment, so both refer to the one
    // that ties him to this rope.
    handler->Tar2 = farEnd;
    if (Player* hero = Pos.getComponent<Player>()) hero->allAttment.emplace_back(farEnd);
    return true;
}

bool CUUU::IsDynamicBuilder() const {
    const std::string& name = sceneObject().name;
    return name == texts::kDynamicBuilderName1 || name == texts::kDynamicBuilderName2;
}

glm::vec3 CUUU::RopeStart() const {
    glm::vec3 start = transform().position();
    // Half the box width moves the start from the centre to the right edge: at x = 1 with a scale
    // of 3 the rope starts at 2.5.
    if (IsDynamicBuilder()) start.x += transform().localScale.x / 2.f;
    return start;
}

void CUUU::MoveL() {
    const float width = DongWood ? DongWood->transform().localScale.x : 0.f;
    // Runs to the +x end. A beam 6 wide gives 6 / 2 - 0.5 = 2.5. The callback holds a Ref, so a
    // builder destroyed during the slide is not called.
    engine::tween::localMoveX(transform(), width / 2.f - kSlideEndMargin,
                              {.speed = kSlideSpeed, .ease = engine::tween::Ease::Linear})
        .onComplete([self = engine::Ref<CUUU>(this)] {
            if (self) self->MoveR();
        });
}

void CUUU::MoveR() {
    const float width = DongWood ? DongWood->transform().localScale.x : 0.f;
    // The mirror of MoveL: the same beam 6 wide gives -2.5, so a full leg is 5 units and lasts 2 s
    // at speed 2.5.
    engine::tween::localMoveX(transform(), kSlideEndMargin - width / 2.f,
                              {.speed = kSlideSpeed, .ease = engine::tween::Ease::Linear})
        .onComplete([self = engine::Ref<CUUU>(this)] {
            if (self) self->MoveL();
        });
}

} // namespace game

#include "engine/data/component_fields.h"

namespace game {
HF_COMPONENT(CUUU, allPos, isDong, DongWood, nowPos, blueprint, ropeSolver, ropeActor, ropeRenderer, ropeCursor)
HF_OPERATIONS(CUUU, MoveL, MoveR)
} // namespace game
