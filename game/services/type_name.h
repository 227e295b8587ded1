#pragma once
// The full, readable C++ name of a type ("game::ResourceManager"), for naming objects.
#include <string>
#include <typeinfo>

namespace game {

std::string readableTypeName(const std::type_info& type);

template <class T>
std::string readableTypeName() {
    return readableTypeName(typeid(T));
}

} // namespace game
