#pragma once
// The game's physics layers by name, like a project setting: scene data names layers, and the
// knife's ray casts mask by them. Named before any scene data is read.
namespace game {

void NameGameLayers();

} // namespace game
