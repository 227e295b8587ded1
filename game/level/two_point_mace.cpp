/*
 * Moves a mace between the two top corners of a box. onStart sizes the box, tilts the parent and
 * places the corners, then starts Zhuan, which keeps itself going through delays and tween
 * callbacks. The physics step and the trigger work independently of that loop.
 */
#include "game/level/two_point_mace.h"

#include "engine/data/component_fields.h"
#include "engine/render_scene/render_codecs.h"
#include "engine/tween/transform_tweens.h"
#include "game/level/mace_common.h"
#include "game/services/extend_fun.h"

namespace game {

void maceB::onStart() {
    if (engine::Transform* box = Cube.get()) {
        // The scale is set before it is read below. With the centre at (0, 0) and a scale of (4,
        // 1), the corners are (-2, 0.5) and (2, 0.5).
        box->localScale = CubeSC;
        if (engine::Transform* parent = transform().parent())
            parent->setEulerAngles(glm::vec3(0.f, 0.f, float(CubeJD)));
        const glm::vec3 c = box->localPosition;
        const glm::vec3 s = box->localScale;
        if (engine::Transform* left = Pos1.get()) left->localPosition = glm::vec3(c.x - s.x / 2, c.y + s.y / 2, 0.f);
        if (engine::Transform* right = Pos2.get()) right->localPosition = glm::vec3(c.x + s.x / 2, c.y + s.y / 2, 0.f);
    }
    // Started after the tilt and the corners are set, because the legs aim at the world positions
    // of the points.
    Zhuan();
    zz = mace_parts::TextureOffset(mer.get());
}

// isZhuan is tested only here, between round trips: clearing it during a trip lets both legs
// finish before the waiting begins.
void maceB::Zhuan() {
    if (!isZhuan) {
        ExtendFun::DelayDoSecond(*this, kWaitSeconds, [self = engine::Ref<maceB>(this)] {
            if (self) self->Zhuan();
        });
        return;
    }
    // With a point missing nothing is scheduled again, so the loop ends for good.
    if (!Pos1 || !Pos2) return;
    // The speed is fixed for both legs; a change of is41 counts from the next round.
    const engine::tween::Options move{.speed = is41 ? kFastSpeed : kSpeed, .ease = engine::tween::Ease::Linear};
    engine::tween::moveTo(transform(), Pos1->position(), move).onComplete([self = engine::Ref<maceB>(this), move] {
        if (!self || !self->Pos2) return;
        engine::tween::moveTo(self->transform(), self->Pos2->position(), move).onComplete([self] {
            if (self) self->Zhuan();
        });
    });
}

void maceB::onPhysicsStep() { mace_parts::ScrollTexture(mer.get(), zz); }

void maceB::onTriggerEnter(engine::Collider& other) { mace_parts::StrikeOnEntry(other); }

HF_COMPONENT(maceB, Cube, Pos1, Pos2, isZhuan, mer, zz, CubeSC, CubeJD, is41)

} // namespace game
