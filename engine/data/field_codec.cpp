/*
 * Builds the type names and the mismatch message that the codec templates put in their errors; an
 * unregistered type falls back to the implementation's own name for it.
 */
#include "engine/data/field_codec.h"

namespace engine::data::detail {

std::string describeType(std::type_index type) {
    if (type == typeid(Transform)) return "Transform";
    if (type == typeid(SceneObject)) return "object";
    if (const ComponentType* registered = TypeRegistry::find(type)) return registered->name;
    return type.name();
}

void wrongType(const char* expected, const Json& value) {
    throw FieldValueError(std::string("expected ") + expected + ", got " + value.type_name() + " " + value.dump());
}

} // namespace engine::data::detail
