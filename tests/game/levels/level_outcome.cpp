#include "tests/game/levels/level_outcome.h"

#include <algorithm>
#include <limits>

#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope.h"
#include "game/level/collision_event_handler.h"
#include "game/level/crawling_mace.h"
#include "game/level/two_point_mace.h"
#include "game/level/player.h"

namespace hf::test {
namespace {

// The object's path below the level map (the child of the scene's "Map" node).
std::string pathInMap(const engine::Transform& t) {
    std::string path = t.sceneObject().name;
    for (const engine::Transform* p = t.parent(); p && p->parent() && p->parent()->parent(); p = p->parent())
        path = p->sceneObject().name + "/" + path;
    return path;
}

std::string ropeName(const game::CollisionEventHandler& handler) {
    const engine::rope::Rope* rope = handler.rope.get();
    const engine::rope::ParticleAttachment* far = handler.Tar2.get();
    std::string hook = "?", held = "?";
    if (far && far->target) held = pathInMap(*far->target);
    if (rope)
        for (auto* a : rope->sceneObject().getComponents<engine::rope::ParticleAttachment>())
            if (a != far && a->target) hook = pathInMap(*a->target);
    return hook + " -> " + held;
}

} // namespace

std::vector<std::string> LevelRopes() {
    std::vector<std::string> out;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>()) out.push_back(ropeName(*handler));
    return out;
}

std::vector<std::string> CutRopes() {
    std::vector<std::string> out;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>())
        if (handler->isFirstCut) out.push_back(ropeName(*handler));
    return out;
}

void DeathWatch::frame(const game::Player& hero) {
    if (dead_ || !hero.isDead) return;
    dead_ = true;
    const glm::vec3 at = hero.transform().position();
    float nearest = std::numeric_limits<float>::max();
    auto consider = [&](const engine::Transform& hazard) {
        const float d = glm::distance(hazard.position(), at);
        if (d < nearest) nearest = d, killer_ = pathInMap(hazard);
    };
    for (auto* m : engine::world().findObjectsOfType<game::mace>()) consider(m->transform());
    for (auto* m : engine::world().findObjectsOfType<game::maceB>()) consider(m->transform());
    if (killer_.empty()) killer_ = "nothing known";
}

bool CutRope(GameHarness& game, const std::string& name) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>()) {
        const engine::rope::Rope* rope = handler->rope.get();
        if (!rope || rope->activeParticleCount() == 0 || ropeName(*handler) != name) continue;
        const glm::vec2 middle(camera->worldToScreenPoint(rope->position(rope->activeParticleCount() / 2)));
        const glm::vec2 reach(0.04f * float(engine::Screen::width()), 0.f);
        game.touchDown(middle - reach);
        game.frames(1);
        for (int i = 1; i <= 3; ++i) {
            game.touchMove(middle - reach + reach * (2.f * float(i) / 3.f));
            game.frames(1);
        }
        game.touchUp(middle + reach);
        game.frames(1);
        return true;
    }
    return false;
}

std::vector<Touch> CutEverything(double at, double frameSeconds) {
    const engine::Camera* camera = engine::Camera::main();
    std::vector<Touch> out;
    if (!camera) return out;
    const float width = float(engine::Screen::width());
    double t = at;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>()) {
        const engine::rope::Rope* rope = handler->rope.get();
        if (!rope || rope->activeParticleCount() == 0) continue;
        const float y = camera->worldToScreenPoint(rope->position(rope->activeParticleCount() / 2)).y;
        out.push_back({t, Touch::Kind::Down, {0.f, y}});
        for (int i = 1; i <= 3; ++i) out.push_back({t + i * frameSeconds, Touch::Kind::Move, {width * float(i) / 3.f, y}});
        out.push_back({t + 4 * frameSeconds, Touch::Kind::Up, {width, y}});
        t += 5 * frameSeconds;
    }
    return out;
}

} // namespace hf::test
