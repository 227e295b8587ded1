#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

// Slot table shared by all objects. Generations start at 1 so that a zero handle is empty.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

// Never destroyed: objects may outlive other statics at exit.
SlotTable& table() {
    static SlotTable& t = *new SlotTable;
    return t;
}

} // namespace

Object::Object() {
    auto& t = table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    auto& t = table();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(slot_);
}

Object* Object::lookup(std::uint32_t slot, std::uint32_t generation) {
    auto& t = table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

} // namespace engine
