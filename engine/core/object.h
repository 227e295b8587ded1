#pragma once
// Base of everything that a weak handle can point to (scene objects and components), and
// the weak handle itself. A handle is a slot index plus a generation: once its object is
// destroyed the slot's generation moves on and every handle to it reads as empty.
#include <cstdint>
#include <type_traits>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // Looks up a live object by slot and generation; null when it is gone.
    static Object* lookup(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            slot_ = object->slot();
            generation_ = object->generation();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The object, or null once it has been destroyed (or when never set).
    T* get() const { return static_cast<T*>(object()); }
    // The same as an Object, for code that sees T only declared (it can cast to an interface).
    Object* object() const { return generation_ == 0 ? nullptr : Object::lookup(slot_, generation_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { slot_ = 0, generation_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
