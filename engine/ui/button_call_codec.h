#pragma once
// Scene data of a button's click call: {"target": <component reference>, "operation": "Name"}.
// The target must be a component whose type has the named operation registered; anything else
// is an error of the file.
#include "engine/data/field_codec.h"
#include "engine/ui/button.h"

namespace engine::data {

template <>
struct FieldCodec<ButtonCall> {
    static void read(ButtonCall& out, const Json& value, FieldContext& context);
    static void copy(const ButtonCall& from, ButtonCall& to, FieldContext& context);
};

} // namespace engine::data
