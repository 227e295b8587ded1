#pragma once
// Component types by name: how to add one to an object, its public fields as scene data sees
// them, and its operations callable by name (button wiring, delayed invocation).
//
// Registration happens in static initialisers, so a library that registers types must be linked
// whole ("$<LINK_LIBRARY:WHOLE_ARCHIVE,lib>") into executables that load scene data.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/macros.h"

namespace engine {

class Component;
class SceneObject;
class Object;

// Supplied by the scene-data loader: turns a reference in a file into an object while reading,
// and maps an object of the original tree to its copy while cloning.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Reading: the object or component a reference value names, or null for a null reference.
    // Throws std::runtime_error on a reference it cannot resolve.
    virtual Object* resolve(const nlohmann::json& reference) = 0;
    // Cloning: the copy of `original` when it lies inside the copied tree, else `original`.
    virtual Object* remap(Object* original) = 0;
    // The file being read or the object being cloned, for error messages.
    virtual std::string filePath() const = 0;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
    std::function<void(const Component&, Component&, FieldContext&)> copy;
};

using Operation = std::function<void(Component&)>;

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(SceneObject&)> add;
    std::vector<FieldInfo> fields;
    std::map<std::string, Operation, std::less<>> operations;

    const FieldInfo* field(std::string_view fieldName) const;
    const Operation* operation(std::string_view opName) const;
};

class TypeRegistry {
public:
    // Registers (or returns the existing entry for) a type.
    static ComponentType& add(std::string name, std::type_index type, std::function<Component&(SceneObject&)> add);
    static const ComponentType* find(std::string_view name);
    static const ComponentType* find(std::type_index type);
    static ComponentType* findMutable(std::type_index type);
    static std::vector<const ComponentType*> all();
};

// Runs the operation registered under `name` for the component's type; false when none exists.
bool callOperation(Component& component, std::string_view name);

} // namespace engine

// Registers operations (public member functions taking no arguments) by their names:
//   HF_OPERATIONS(SettingsScreen, ToggleSound, ToggleVibration)
// The type must already be registered (HF_COMPONENT) or is registered here by its C++ name.
#define HF_OPERATION_ENTRY(Type, op) \
    type.operations[#op] = [](::engine::Component& c) { static_cast<Type&>(c).op(); };
#define HF_OPERATIONS(Type, ...)                                                                 \
    namespace {                                                                                  \
    [[maybe_unused]] const bool HF_CONCAT(hfOperations_, Type) = [] {                            \
        ::engine::ComponentType& type = ::engine::TypeRegistry::add(                             \
            #Type, typeid(Type), [](::engine::SceneObject& o) -> ::engine::Component& {          \
                return o.addComponent<Type>();                                                   \
            });                                                                                  \
        HF_FOR_EACH(HF_OPERATION_ENTRY, Type, __VA_ARGS__)                                       \
        return true;                                                                             \
    }();                                                                                         \
    }
