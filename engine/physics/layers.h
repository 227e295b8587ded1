#pragma once
// The 32 physics layers: their names and which pairs of layers collide with each other.
//
// An object's layer is SceneObject::layer (0..31); every collider of the object is on that layer.
// Layer 0 is named "Default"; the game names the others it uses. Query masks have one bit per
// layer (bit n = layer n). The table is process-wide, like project settings; tests restore it
// with reset().
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // The layer with this name, or -1 when no layer has it.
    static int nameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed layer or an index out of range.
    static std::string layerToName(int layer);
    // Names a layer (an empty name unnames it). Out-of-range indices are logged and ignored.
    static void setName(int layer, std::string name);

    // The bit of one layer; 0 for an index out of range.
    static std::uint32_t bit(int layer);
    // A mask with the bits of the named layers; an unknown name adds nothing (and is logged).
    template <class... Names>
    static std::uint32_t mask(const Names&... names) {
        return (0u | ... | maskOf(std::string_view(names)));
    }

    // Whether colliders of the two layers collide (and report contacts and trigger entries).
    // All pairs collide by default; the matrix is symmetric.
    static void setCollision(int a, int b, bool collide);
    static bool collides(int a, int b);
    // Changes whenever the collision matrix changes, so the physics world can re-filter its pairs.
    static std::uint64_t matrixRevision();

    // Back to the defaults: only "Default" named, every pair colliding.
    static void reset();

private:
    static std::uint32_t maskOf(std::string_view name);
};

} // namespace engine
