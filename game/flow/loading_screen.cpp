/*
 * A tween advances jinduCount and then sets com, while each frame copies the count to the bar; the
 * slower of tween and start-up decides when the screen goes.
 */
#include "game/flow/loading_screen.h"

#include "engine/core/log.h"
#include "engine/data/component_fields.h"
#include "engine/tween/value_tweens.h"
#include "game/data/game_set.h"
#include "game/texts.h"

namespace game {

void Load::onStart() {
    const engine::Ref<Load> self(this);
    engine::tween::to<float>(
        this, [self] { return self ? self->jinduCount : 0.f; },
        [self](float v) {
            if (self) self->jinduCount = v;
        },
        0.9f, {.duration = 0.5f})
        .onComplete([self] {
            if (self) self->com = true;
        });
}

void Load::onFrame() {
    if (jindubar) jindubar->fillAmount = jinduCount;
    // Until the configuration is ready the bar rests at 0.9 and the screen stays.
    if (com && GameSet::instance().configReady) {
        engine::log::info(texts::kLogLoadingDone);
        sceneObject().setActive(false);
    }
}

HF_COMPONENT(Load, jindubar, jinduCount, com)

} // namespace game
