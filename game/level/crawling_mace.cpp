/*
 * Drives the mace with a chain of tweens, each completion starting the next step. onStart places
 * the corner markers, then Zhuan polls until isZhuan is set and hands over to RunEdge, which
 * moves, turns and calls itself for the next edge. After the fourth edge control returns to Zhuan,
 * so clearing isZhuan takes effect only at the end of a lap.
 */
#include "game/level/crawling_mace.h"

#include <array>

#include "engine/data/component_fields.h"
#include "engine/render_scene/render_codecs.h"
#include "engine/tween/transform_tweens.h"
#include "game/level/mace_common.h"
#include "game/services/extend_fun.h"

namespace game {

namespace {

using engine::tween::Ease;

void place(const engine::Ref<engine::Transform>& marker, float x, float y) {
    if (engine::Transform* t = marker.get()) t->localPosition = glm::vec3(x, y, 0.f);
}

} // namespace

// The corners are worked out once from the box's local position and scale. A box at (2, 1) scaled
// (4, 2) puts Pos1 at (0, 2), Pos2 at (0, 0), Pos3 at (4, 0) and Pos4 at (4, 2).
void mace::onStart() {
    if (engine::Transform* box = Cube.get()) {
        box->localScale = CubeSC;
        const glm::vec3 c = box->localPosition;
        const glm::vec3 s = box->localScale;
        place(Pos1, c.x - s.x / 2, c.y + s.y / 2);
        place(Pos2, c.x - s.x / 2, c.y - s.y / 2);
        place(Pos3, c.x + s.x / 2, c.y - s.y / 2);
        place(Pos4, c.x + s.x / 2, c.y + s.y / 2);
    }
    Zhuan();
    zz = mace_parts::TextureOffset(mer.get());
}

void mace::Zhuan() {
    if (!isZhuan) {
        ExtendFun::DelayDoSecond(*this, kWaitSeconds, [self = engine::Ref<mace>(this)] {
            if (self) self->Zhuan();
        });
        return;
    }
    RunEdge(0);
}

void mace::RunEdge(int edge) {
    if (edge == 4) {
        Zhuan();
        return;
    }
    // Left along the top, down the left side, right along the bottom, up the right side; the
    // mace faces 90, 180, 270 and 360 degrees about the depth axis after the four corners.
    const std::array<engine::Ref<engine::Transform>, 4> corners{Pos1, Pos2, Pos3, Pos4};
    engine::Transform* corner = corners[std::size_t(edge)].get();
    if (!corner) return;
    const engine::tween::Options move{.speed = kSpeed, .ease = Ease::Linear};
    const bool horizontal = edge % 2 == 0;
    // Only one world axis moves per leg; the other keeps the value the previous leg left. Because
    // the tween is given a speed, longer edges take longer: 3 units at 1.5 per second last 2 s.
    engine::tween::Tween leg = horizontal ? engine::tween::moveX(transform(), corner->position().x, move)
                                          : engine::tween::moveY(transform(), corner->position().y, move);
    const float facing = 90.f * float(edge + 1);
    leg.onComplete([self = engine::Ref<mace>(this), edge, facing] {
        if (!self) return;
        engine::tween::rotateTo(self->transform(), glm::vec3(0.f, 0.f, facing), {.duration = kTurnSeconds})
            .onComplete([self, edge] {
                if (self) self->RunEdge(edge + 1);
            });
    });
}

void mace::onPhysicsStep() { mace_parts::ScrollTexture(mer.get(), zz); }

void mace::onTriggerEnter(engine::Collider& other) { mace_parts::StrikeOnEntry(other); }

HF_COMPONENT(mace, Cube, Pos1, Pos2, Pos3, Pos4, isZhuan, mer, zz, CubeSC)

} // namespace game
