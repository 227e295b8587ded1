#pragma once
// Roles that components of the higher floors (the enemies, the screens) play for the game
// manager. The manager finds them on the objects it handles (a component cast reaches an
// interface as well as a class), so it needs no include of the classes that play them.
#include <string>

#include "engine/anim/particle_system.h"

namespace game {

// An enemy that keeps the battle-music note the manager places above it (`nowMusic` of the gun
// cat and of the melee monster).
class MusicNoteCarrier {
public:
    virtual void SetMusicNote(engine::ParticleSystem& note) = 0;

protected:
    ~MusicNoteCarrier() = default;
};

// A store skin button, made by the manager from the skin-button template for one skin.
class SkinButtonRole {
public:
    virtual void SetSkinId(const std::string& skinId) = 0;
    // Refreshes the button's lock and selection marks.
    virtual void NowState() = 0;

protected:
    ~SkinButtonRole() = default;
};

// A screen that readies what it will show once a level's map is built (the win screen decodes
// the picture of the skin it would offer, so that the win frame does not).
class MapBuiltListener {
public:
    virtual void OnMapBuilt() = 0;

protected:
    ~MapBuiltListener() = default;
};

} // namespace game
