#pragma once
// Seams to parts of the game that come later: the level's gun cats and melee monsters (which
// carry a music-note effect placed by GameManager), the store's skin buttons and the win
// screen's skin offer. Each is a hook
// that the later code sets when its library starts; until then GameManager does what it can
// without them (no gun cats are found; skin-button objects are made but have no component).
#include <functional>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

struct LevelSeams {
    // The `nowMusic` field of the gun cat on an object, or null when it has none.
    static inline std::function<engine::Ref<engine::ParticleSystem>*(engine::SceneObject&)> gunCatMusic;
    // The `nowMusic` field of the melee monster on an object, or null when it has none.
    static inline std::function<engine::Ref<engine::ParticleSystem>*(engine::SceneObject&)> monsterMusic;
    // The skin-button component on a fresh copy of the skin-button template, with its `id` set.
    static inline std::function<engine::Behaviour*(engine::SceneObject& copy, const std::string& id)> skinBtn;
    // Refreshes one skin button's marks (its NowState).
    static inline std::function<void(engine::Behaviour& button)> skinBtnNowState;
    // Decodes the picture of the skin the win screen would offer now, so the win frame does not.
    static inline std::function<void()> preloadOfferedSkinPicture;
};

} // namespace game
