#include "game/flow/loading_screen.h"

#include "engine/core/log.h"
#include "engine/data/component_fields.h"
#include "engine/tween/value_tweens.h"
#include "game/data/game_set.h"
#include "game/texts.h"

namespace game {

void Load::onStart() {
    engine::tween::to<float>(
        this, [this] { return jinduCount; }, [this](float v) { jinduCount = v; }, 0.9f, {.duration = 0.5f})
        .onComplete([this] { com = true; });
}

void Load::onFrame() {
    if (jindubar) jindubar->fillAmount = jinduCount;
    if (com && GameSet::instance().configReady) {
        engine::log::info(texts::kLogLoadingDone);
        sceneObject().setActive(false);
    }
}

HF_COMPONENT(Load, jindubar, jinduCount, com)

} // namespace game
