/*
 * Keeps one process-wide table of layer names and a collision matrix with one 32-bit row per
 * layer. Lookups, masks and pair tests read it; setCollision and reset also raise a revision
 * number, which the physics world compares with the last one it saw to learn that its pairs need
 * filtering again. An index outside 0..31 is turned away before it reaches the arrays.
 */
#include "engine/physics/layers.h"

#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/data/data_sources.h"
#include "engine/physics/physics_texts.h"

namespace engine {
namespace {

struct Table {
    std::array<std::string, Layers::kCount> names;
    std::array<std::uint32_t, Layers::kCount> collidesWith; // row a: bit b set = a and b collide
    std::uint64_t revision = 0;

    Table() { restoreDefaults(); }
    void restoreDefaults() {
        names.fill(std::string());
        names[0] = std::string(physics_texts::kDefaultLayerName);
        collidesWith.fill(Layers::kAllLayers);
        ++revision;
    }
};

// Built on first use, so static initialisers in other source files may call Layers whatever their
// order.
Table& table() {
    static Table t;
    return t;
}

bool inRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

// Scene files may name an object's layer; the data loader resolves names through this table.
[[maybe_unused]] const bool kResolverRegistered = [] {
    data::setLayerResolver([](std::string_view name) -> std::optional<int> {
        int layer = Layers::nameToLayer(name);
        if (layer < 0) return std::nullopt;
        return layer;
    });
    return true;
}();

} // namespace

int Layers::nameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = table().names;
    // The lowest index wins when two layers share a name; setName accepts duplicates.
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Layers::layerToName(int layer) { return inRange(layer) ? table().names[layer] : std::string(); }

void Layers::setName(int layer, std::string name) {
    if (!inRange(layer)) {
        log::error(std::string(physics_texts::kBadLayerIndex) + std::to_string(layer));
        return;
    }
    table().names[layer] = std::move(name);
}

std::uint32_t Layers::bit(int layer) { return inRange(layer) ? (1u << layer) : 0u; }

std::uint32_t Layers::maskOf(std::string_view name) {
    int layer = nameToLayer(name);
    if (layer < 0) {
        log::warning(std::string(physics_texts::kUnknownLayerName) + std::string(name));
        return 0;
    }
    return bit(layer);
}

void Layers::setCollision(int a, int b, bool collide) {
    if (!inRange(a) || !inRange(b)) {
        log::error(std::string(physics_texts::kBadLayerIndex) + std::to_string(inRange(a) ? b : a));
        return;
    }
    // Both rows change, so the answer does not depend on argument order: for a = 2 and b = 5, row
    // 2 changes bit 5 (0x20) and row 5 changes bit 2 (0x04).
    Table& t = table();
    if (collide) {
        t.collidesWith[a] |= bit(b);
        t.collidesWith[b] |= bit(a);
    } else {
        t.collidesWith[a] &= ~bit(b);
        t.collidesWith[b] &= ~bit(a);
    }
    // Raised even when the pair already had this setting, which costs one refilter at the next
    // sync.
    ++t.revision;
}

bool Layers::collides(int a, int b) {
    if (!inRange(a) || !inRange(b)) return false;
    return (table().collidesWith[a] & bit(b)) != 0;
}

std::uint64_t Layers::matrixRevision() { return table().revision; }

void Layers::reset() { table().restoreDefaults(); }

} // namespace engine
