#pragma once
// Registers a component type for scene data: its name (the C++ name as written), how to add one
// to an object, and a field table with one entry per listed public field:
//
//   class Walkpos final : public engine::Behaviour { public: bool isLeft = true; ... };
//   HF_COMPONENT(Walkpos, isLeft, Oth, PlayerWalk, Speed, stepTimer)
//
// Write it at namespace scope in a .cpp (or after the class in its header's namespace). Each
// field's type needs a FieldCodec (see field_codec.h). A field that cannot be read throws
// FieldError naming the field.
#include <string>

#include "engine/core/macros.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/data/errors.h"
#include "engine/data/field_codec.h"

namespace engine::data::detail {

template <class Owner, class Member, class Field>
FieldInfo makeField(std::string name, Field Member::*member) {
    FieldInfo info;
    info.name = name;
    info.read = [name, member](Component& component, const Json& value, FieldContext& context) {
        try {
            FieldCodec<Field>::read(static_cast<Owner&>(component).*member, value, context);
        } catch (const SceneDataError&) {
            throw; // a template the field names is broken: its own message says where
        } catch (const std::exception& e) {
            throw FieldError(name, e.what());
        }
    };
    info.copy = [member](const Component& from, Component& to, FieldContext& context) {
        FieldCodec<Field>::copy(static_cast<const Owner&>(from).*member, static_cast<Owner&>(to).*member, context);
    };
    return info;
}

} // namespace engine::data::detail

#define HF_COMPONENT_FIELD(Type, field) \
    fields.push_back(::engine::data::detail::makeField<Type>(#field, &Type::field));

#define HF_COMPONENT(Type, ...)                                                                  \
    namespace {                                                                                  \
    [[maybe_unused]] const bool HF_CONCAT(hfComponent_, Type) = [] {                             \
        ::engine::ComponentType& type = ::engine::TypeRegistry::add(                             \
            #Type, typeid(Type), [](::engine::SceneObject& o) -> ::engine::Component& {          \
                return o.addComponent<Type>();                                                   \
            });                                                                                  \
        std::vector<::engine::FieldInfo> fields;                                                 \
        HF_FOR_EACH(HF_COMPONENT_FIELD, Type, __VA_ARGS__)                                       \
        type.fields = std::move(fields);                                                         \
        return true;                                                                             \
    }();                                                                                         \
    }
