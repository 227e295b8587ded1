/*
 * Reads and copies one click call of a button. Reading checks the shape, then the keys, then the
 * target and its operation, and throws at the first failure.
 */
#include "engine/ui/button_call_codec.h"

#include <string>

#include "engine/ui/ui_texts.h"

namespace engine::data {

void FieldCodec<ButtonCall>::read(ButtonCall& out, const Json& value, FieldContext& context) {
    if (!value.is_object() || !value.contains("target") || !value.contains("operation"))
        throw FieldValueError(ui_texts::kCallShape + value.dump());
    for (const auto& [key, item] : value.items())
        if (key != "target" && key != "operation") throw FieldValueError(ui_texts::kCallUnknownKey + Json(key).dump());
    ButtonCall call;
    FieldCodec<Ref<Component>>::read(call.target, value["target"], context);
    FieldCodec<std::string>::read(call.operation, value["operation"], context);
    if (!call.target) throw FieldValueError(ui_texts::kCallNoTarget);
    // typeid on a reference yields the object's dynamic type, so the operation is looked up on the
    // concrete component class. The null check above must come first.
    const Component& target = *call.target;
    const ComponentType* type = TypeRegistry::find(typeid(target));
    if (!type || !type->operation(call.operation))
        throw FieldValueError(detail::describeType(typeid(target)) + " '" + target.sceneObject().name + "'" +
                              ui_texts::kCallTargetLacks + Json(call.operation).dump());
    // Assigned last, so a throw above leaves `out` unchanged.
    out = std::move(call);
}

void FieldCodec<ButtonCall>::copy(const ButtonCall& from, ButtonCall& to, FieldContext& context) {
    // The reference needs its codec and the context; the name is plain text.
    FieldCodec<Ref<Component>>::copy(from.target, to.target, context);
    to.operation = from.operation;
}

} // namespace engine::data
