/*
 * Keeps one program-wide table of component types that can be searched by registered name or by
 * C++ type. The name map owns each entry, and the two indexes by type hold plain pointers to it.
 * Look-ups by type try the name address first and fall back to the type index. callOperation uses
 * the table at run time: it takes the dynamic type of a component, finds its entry and runs the
 * operation stored under a name.
 */
#include "engine/core/type_registry.h"

#include <memory>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
    // The same entries by the address of their type's name: a type_info's name pointer is the
    // same on every look-up, so most look-ups need no comparison of names. A type whose
    // type_info exists twice in the program is found through byType instead.
    std::unordered_map<const char*, ComponentType*> byNameAddress;
};

// Built on first use, because registrations run in static initialisers, whose order across source
// files is not fixed.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const Operation* ComponentType::operation(std::string_view opName) const {
    auto it = operations.find(opName);
    return it == operations.end() ? nullptr : &it->second;
}

ComponentType& TypeRegistry::add(std::string name, std::type_index type, std::function<Component&(SceneObject&)> add) {
    auto& r = registry();
    // The first registration of a type wins: a later call ignores its own name and add function
    // and gets the existing entry to extend.
    if (auto it = r.byType.find(type); it != r.byType.end()) return *it->second;
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->add = std::move(add);
    ComponentType* raw = entry.get();
    r.byName[name] = std::move(entry);
    r.byType[type] = raw;
    r.byNameAddress[type.name()] = raw;
    return *raw;
}

const ComponentType* TypeRegistry::find(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::find(std::type_index type) { return findMutable(type); }

ComponentType* TypeRegistry::findMutable(std::type_index type) {
    auto& r = registry();
    if (auto same = r.byNameAddress.find(type.name()); same != r.byNameAddress.end()) return same->second;
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> TypeRegistry::all() {
    std::vector<const ComponentType*> out;
    for (auto& [name, type] : registry().byName) out.push_back(type.get());
    return out;
}

bool callOperation(Component& component, std::string_view name) {
    // typeid sees the most derived type, so only operations registered for exactly that type are
    // found.
    const ComponentType* type = TypeRegistry::find(typeid(component));
    const Operation* op = type ? type->operation(name) : nullptr;
    if (!op) return false;
    (*op)(component);
    return true;
}

} // namespace engine
