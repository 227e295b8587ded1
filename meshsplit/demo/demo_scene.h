#pragma once
// The scene of cuttable objects (a box, a sphere and a pebble mesh resting on the ground, the
// swipe input on the camera) from the resources folder, where a mouse swipe cuts them and the
// pieces fall. Its meshes load from the resources folder too.
namespace SplitMesh::demo {

// Loads the scene into the world; false, after an error line, when it cannot be read.
bool LoadDemoScene();

} // namespace SplitMesh::demo
