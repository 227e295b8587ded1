#pragma once
// Where the game's scene data finds what lies outside its files: assets and templates by path,
// and layer numbers by name.
//
// - Assets: from the asset archive (through ResourceManager's cache) when the archive is open
//   and holds the path, else from the resources folder. The game scene is read from the
//   resources folder before start-up opens the archive, so its own pictures and music live
//   there; templates made later (maps, skins, buttons) name archive paths.
// - Materials: material files of the opened archive (the game scene writes its own inline).
// - Templates: documents of the opened archive.
// - Layers: the physics layer table by name.
namespace game {

void ConnectSceneDataSources();

} // namespace game
