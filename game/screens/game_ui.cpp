/*
 * Turns pointer input into knife movement and reports level starts and retries to the SDK. The
 * callbacks set in onStart lead touches and drags into PointerRay, which moves Tar only when the
 * ray finds a knife surface. A new touch also treats trail and blades apart: the trail stays
 * hidden for 0.1 s, while the blades restart their path at once. ShowUI hands Tar to the game
 * manager and, on the first level, starts the hand hint, a chain of tweens that ends by hiding its
 * own objects.
 */
#include "game/screens/game_ui.h"

#include "engine/core/saturating.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/camera/camera.h"
#include "engine/rope/rope_collider.h"
#include "engine/tween/transform_tweens.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_set.h"
#include "game/screens/screen_sounds.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

// A knife surface farther than this along the pointer ray is not hit.
constexpr float kRayLength = 100;
constexpr float kTrailSeconds = 0.2f;
constexpr float kTrailOffSeconds = 0.001f;
constexpr float kTrailReturnSeconds = 0.1f;
constexpr glm::vec3 kHandHintEnd{-157, 233, 0};
constexpr float kHandHintSeconds = 1.5f;
constexpr int kHandHintPlays = 3;
constexpr float kHintShrinkSeconds = 0.5f;

sdk::NMXSDKManager& Sdk() { return sdk::NMXSingleton<sdk::NMXSDKManager>::Instance(); }

// The level as the player and the SDK count it (the record counts from 0).
int shownLevel() { return engine::saturatingAdd(GameSet::instance().userData.level, 1); }

} // namespace

// Without a touch panel nothing is hooked up here, and the screen still shows and restarts as
// usual.
void GameUI::onStart() {
    JoysticksPanel* panel = touch.get();
    if (!panel) return;
    panel->OnTouchStart = [this](bool isOn, glm::vec3 pos) { OnTouch(isOn, pos); };
    panel->UpdateDrag = [this](glm::vec2 drag) { OnDragPointer(drag); };
}

void GameUI::OnTouch(bool isOn, glm::vec3 pos) {
    if (!isOn) {
        click = false;
        SetTrailTime(kTrailOffSeconds);
        SetTrailShown(false);
        return;
    }
    click = true;
    SetTrailTime(kTrailSeconds);
    // Hidden while the target jumps to the new touch, so no streak is drawn from the old place.
    SetTrailShown(false);
    // The delayed call may come after the screen is gone, so it holds a Ref and checks it.
    engine::Ref<GameUI> self(this);
    ExtendFun::DelayDoSecond(*this, kTrailReturnSeconds, [self] {
        if (GameUI* screen = self.get()) screen->SetTrailShown(true);
    });
    // Has to run before the blades restart below, so that their new path begins at the touched
    // place.
    PointerRay(pos);
    // The knife cuts from the first moment of the touch, but not along its jump to it.
    if (engine::Transform* target = Tar.get())
        for (engine::rope::RopeCollider* blade : target->sceneObject().getComponentsInChildren<engine::rope::RopeCollider>())
            blade->restartPath();
}

void GameUI::OnDragPointer(glm::vec2 drag) {
    PointerRay({drag.x, drag.y, 0.f});
    SetTrailTime(kTrailSeconds);
}

void GameUI::PointerRay(glm::vec3 screenPoint) {
    // Holds the raw screen point first and the world hit point only after a valid hit, so after a
    // miss it is in screen coordinates.
    bag = screenPoint;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->screenPointToRay(screenPoint);
    // The mask keeps colliders on other layers from stopping the ray before it reaches the knife
    // layer.
    const std::uint32_t knifeLayer = engine::Layers::bit(engine::Layers::nameToLayer(texts::kKnifeLayer));
    const auto hit = engine::world().system<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, kRayLength,
                                                                            knifeLayer);
    // A miss or an untagged collider leaves the target where it was, so the knife waits at its
    // last valid place.
    if (!hit || !hit->collider || !hit->collider->compareTag(texts::kKnifeSurfaceTag)) return;
    bag = hit->point;
    if (engine::Transform* target = Tar.get()) target->setPosition(hit->point);
}

void GameUI::SetTrailTime(float seconds) {
    if (engine::TrailRenderer* trail = dao.get()) trail->time = seconds;
}

void GameUI::SetTrailShown(bool on) {
    if (engine::TrailRenderer* trail = dao.get()) trail->sceneObject().setActive(on);
}

void GameUI::ShowUI() {
    UI::ShowUI();
    // For a record level of 0 this reports level 1.
    Sdk().LevelStart(shownLevel());
    Sdk().ShowBanner(sdk::NMXBannerAlign::BannerCenterBottomAlign);
    if (engine::Transform* target = Tar.get()) target->sceneObject().setActive(true);
    if (GameManager* manager = GameSet::instance().gameManager.get()) manager->nowTar = Tar;
    if (GameSet::instance().userData.level != 0) return;
    PlayHandHint();
}

void GameUI::PlayHandHint() {
    engine::Transform* handTransform = hand.get();
    engine::Transform* line = xian.get();
    if (!handTransform || !line) return;
    line->sceneObject().setActive(true);
    handTransform->sceneObject().setActive(true);
    // Each play restarts from where the hand stood when the tween began; the end state (moved,
    // shrunk, hidden) stays, so the hint is seen once per run.
    engine::Ref<engine::Transform> handRef = handTransform, lineRef = line;
    // Three plays of 1.5 s take 4.5 s, then the shrink takes 0.5 s, so the hint is gone after
    // about 5 s.
    engine::tween::localMove(*handTransform, kHandHintEnd, {.duration = kHandHintSeconds, .loops = kHandHintPlays})
        .onComplete([handRef, lineRef] {
            if (engine::Transform* l = lineRef.get()) engine::tween::scaleTo(*l, glm::vec3(0.f), {.duration = kHintShrinkSeconds});
            engine::Transform* h = handRef.get();
            if (!h) return;
            // Both shrinks last equally long, so the hand's completion can hide the line as well.
            engine::tween::scaleTo(*h, glm::vec3(0.f), {.duration = kHintShrinkSeconds}).onComplete([handRef, lineRef] {
                for (const auto& node : {lineRef, handRef})
                    if (engine::Transform* t = node.get()) t->sceneObject().setActive(false);
            });
        });
}

// The end is reported before the rebuild and the start after it, so the SDK sees one attempt close
// before the next opens. Both reports go out even when there is no manager to rebuild the map.
void GameUI::Restart() {
    GameSet& hub = GameSet::instance();
    hub.PlayInsertAD(sdk::NMXIVAdPositionName::IV_Retry, sdk::IVADType::IV2);
    Sdk().LevelEnd(shownLevel(), sdk::StageResult::StageRetry);
    PlayButtonSound();
    if (GameManager* manager = hub.gameManager.get()) manager->restart();
    Sdk().LevelStart(shownLevel());
}

} // namespace game

using game::GameUI;
HF_COMPONENT(GameUI, allUI, bg, touch, Tar, click, bag, dao, xian, hand)
HF_OPERATIONS(GameUI, ShowUI, CloseMe, HideUI, Restart)
