/*
 * Extends the base pop-in with a sound, the message text and a timed self-destruction.
 */
#include "game/ui/toast_ui.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "game/ui/screen_sounds.h"
#include "game/services/extend_fun.h"

namespace game {
namespace {
constexpr float kToastSeconds = 3.f;
}

void ToastUI::ShowUI(const std::string& data) {
    PlayToastSound();
    UI::ShowUI(data);
    if (engine::Text* label = msg.get()) label->text = data;
    // Captures a reference and tests it, since the toast may already be destroyed when the 3 s are
    // up; then nothing is done.
    ExtendFun::DelayDoSecond(*this, kToastSeconds, [self = engine::Ref<ToastUI>(this)] {
        if (self) engine::world().destroy(self->sceneObject());
    });
}

} // namespace game

using game::ToastUI;
HF_COMPONENT(ToastUI, allUI, bg, msg)
HF_OPERATIONS(ToastUI, ShowUI, CloseMe, HideUI)
