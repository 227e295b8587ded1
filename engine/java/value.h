#pragma once
// A boxed value crossing the bridge: an argument of a Java call, or an argument that Java
// passed to a proxy. Kinds match Java parameters as follows: Int, Long, Float, Double and
// Bool only the primitive of that kind (int, long, float, double, boolean); Text any
// reference type that a String can be assigned to; Null any reference type; Object any
// type the object is an instance of.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/java/object.h"

namespace engine::java {

enum class Kind { Null, Int, Long, Float, Double, Bool, Text, Object };

// "null", "int", "long", "float", "double", "bool", "text" or "object".
std::string_view kindName(Kind kind);

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::int32_t v) : data_(v) {}
    Value(std::int64_t v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(v) {}
    template <class B>
        requires std::same_as<B, bool>
    Value(B v) : data_(v) {}
    Value(const char* v);
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    // An empty handle crosses as null.
    Value(Object v);

    // A text, or null when it is absent.
    static Value text(const std::optional<std::string>& v);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Reading a value of another kind throws std::bad_variant_access.
    std::int32_t asInt() const { return std::get<std::int32_t>(data_); }
    std::int64_t asLong() const { return std::get<std::int64_t>(data_); }
    float asFloat() const { return std::get<float>(data_); }
    double asDouble() const { return std::get<double>(data_); }
    bool asBool() const { return std::get<bool>(data_); }
    const std::string& asText() const { return std::get<std::string>(data_); }
    const Object& asObject() const { return std::get<Object>(data_); }

private:
    // Alternatives in the order of Kind.
    std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string, Object>
        data_;
};

} // namespace engine::java
