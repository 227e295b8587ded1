/*
 * The base ShowUI forms all end in UIAni, which activates the object and starts the backdrop fade
 * and content pop from fixed values. CloseMe runs the opposite tweens and leaves deactivation to
 * HideUI, called when the shrink completes. Both `allUI` and `bg` may be empty: a missing one just
 * drops its part of the animation.
 */
#include "game/ui/screen_base.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/ui/screen_sounds.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kOvershootScale = 1.1f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.2f;

engine::tween::Tween fadeTo(engine::CanvasGroup& group, float alpha, float seconds) {
    engine::CanvasGroup* g = &group;
    return engine::tween::fade(
        g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, {.duration = seconds});
}

} // namespace

void UI::ShowUI(std::function<void()>, std::function<void()>) { UIAni(); }
void UI::ShowUI() { UIAni(); }
void UI::ShowUI(const std::string&) { UIAni(); }
void UI::ShowUI(bool) { UIAni(); }

void UI::UIAni() {
    sceneObject().setActive(true);
    if (engine::CanvasGroup* backdrop = bg.get()) {
        backdrop->alpha = 0;
        fadeTo(*backdrop, 1, kFadeSeconds);
    }
    if (engine::Transform* content = allUI.get()) {
        content->localScale = glm::vec3(0.f);
        engine::Ref<engine::Transform> contentRef = content;
        // Grows to 1.1 in 0.2 s, then settles to 1 in 0.1 s, 0.3 s in all. The settle starts from
        // the completion so the two scales run in turn, and the reference is checked again because
        // the content may be gone by then.
        engine::tween::scaleTo(*content, kOvershootScale, {.duration = kGrowSeconds}).onComplete([contentRef] {
            if (engine::Transform* c = contentRef.get()) engine::tween::scaleTo(*c, 1.f, {.duration = kSettleSeconds});
        });
    }
}

void UI::CloseMe() {
    PlayCloseSound();
    if (engine::CanvasGroup* backdrop = bg.get()) {
        backdrop->alpha = 1;
        fadeTo(*backdrop, 0, kFadeSeconds);
    }
    engine::Ref<UI> self = this;
    if (engine::Transform* content = allUI.get()) {
        // The hide follows the shrink whatever happens meanwhile, a new pop-in included.
        engine::tween::scaleTo(*content, 0.f, {.duration = kShrinkSeconds}).onComplete([self] {
            if (UI* screen = self.get()) screen->HideUI();
        });
    } else {
        // With no content there is no shrink to wait for, so the screen hides at once.
        HideUI();
    }
}

void UI::HideUI() { sceneObject().setActive(false); }

} // namespace game

using game::UI;
HF_COMPONENT(UI, allUI, bg)
HF_OPERATIONS(UI, ShowUI, CloseMe, HideUI)
