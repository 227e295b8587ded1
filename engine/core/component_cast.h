#pragma once
// Casting a component to a class or interface it may implement, without dynamic_cast's
// comparison of type names on every call.
//
// Whether an object of a given most-derived class converts to T, and where its T part lies
// relative to its Component part, is the same for every object of that class. So the first cast
// of each class to T runs dynamic_cast once and remembers the answer, keyed by the address of the
// class's type_info (typeid of a polymorphic object reads it from the vtable; no strings are
// compared). Later casts are one table look-up. A class whose type_info exists twice in the
// program merely gets two entries, each answered by dynamic_cast itself.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

namespace detail {

// Offsets from the Component part to the T part, per most-derived class; kNoCast when it has none.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;

    template <class T>
    T* cast(Component* c) {
        const std::type_info* type = &typeid(*c);
        auto found = offsets_.find(type);
        if (found == offsets_.end()) {
            T* exact = dynamic_cast<T*>(c);
            const std::ptrdiff_t offset = exact ? reinterpret_cast<char*>(exact) - reinterpret_cast<char*>(c) : kNoCast;
            found = offsets_.emplace(type, offset).first;
        }
        if (found->second == kNoCast) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + found->second);
    }

private:
    std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets_;
};

} // namespace detail

// The component as a T, or null when it is none (or is null itself).
template <class T>
T* componentCast(Component* c) {
    if (!c) return nullptr;
    thread_local detail::CastOffsets offsets; // one table per target type and thread
    return offsets.cast<T>(c);
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

} // namespace engine
