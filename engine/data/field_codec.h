#pragma once
// How one field of a component reads its value from scene data and copies itself into a
// clone. FieldCodec<T>::read turns a JSON value into a T (references go through
// FieldContext::resolve); FieldCodec<T>::copy writes the clone's value (references go through
// FieldContext::remap, so a reference into the copied tree points into the copy). A value
// that does not fit throws FieldValueError saying what is wrong.
//
// Values: bool, integers (range checked), float, double, std::string; enums as a number or,
// when the enum declares its names with NLOHMANN_JSON_SERIALIZE_ENUM, a name; glm vectors as
// arrays of numbers; glm::quat as Euler degrees [x, y, z]; Ref<SceneObject>; Ref<T> of any
// component type (a reference to an object takes that object's T); std::vector of any of
// these; std::shared_ptr<T> of an asset type, given as its archive path; any other type that
// has nlohmann from_json, copied by assignment. null empties a reference, list or asset.
#include <concepts>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/data/data_sources.h"
#include "engine/data/errors.h"

namespace engine::data {

using Json = nlohmann::json;

namespace detail {
// The registered name of a component type, for messages.
std::string describeType(std::type_index type);
[[noreturn]] void wrongType(const char* expected, const Json& value);
} // namespace detail

// Numbers, booleans, enums and (as the fallback) any type with nlohmann from_json.
template <class T>
struct FieldCodec {
    static void read(T& out, const Json& value, [[maybe_unused]] FieldContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) detail::wrongType("true or false", value);
            out = value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!value.is_number_integer()) detail::wrongType("a whole number", value);
            bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                                   : std::in_range<T>(value.get<std::int64_t>());
            if (!fits) throw FieldValueError(value.dump() + " is out of range");
            out = value.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) detail::wrongType("a number", value);
            out = value.get<T>();
        } else if constexpr (std::is_enum_v<T>) {
            if (value.is_number_integer()) {
                std::underlying_type_t<T> number{};
                FieldCodec<std::underlying_type_t<T>>::read(number, value, context);
                out = static_cast<T>(number);
            } else if (value.is_string()) {
                // A name list maps unknown names to its first entry; refuse them instead.
                T parsed{};
                try {
                    parsed = value.get<T>();
                } catch (const nlohmann::json::exception&) {
                }
                if (Json(parsed) != value) throw FieldValueError("unknown name " + value.dump());
                out = parsed;
            } else {
                detail::wrongType("a number or a name", value);
            }
        } else {
            try {
                out = value.get<T>();
            } catch (const nlohmann::json::exception& e) {
                throw FieldValueError(e.what());
            }
        }
    }
    static void copy(const T& from, T& to, FieldContext&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& out, const Json& value, FieldContext&) {
        if (!value.is_string()) detail::wrongType("a string", value);
        out = value.get<std::string>();
    }
    static void copy(const std::string& from, std::string& to, FieldContext&) { to = from; }
};

template <glm::length_t N, class T, glm::qualifier Q>
struct FieldCodec<glm::vec<N, T, Q>> {
    static void read(glm::vec<N, T, Q>& out, const Json& value, FieldContext&) {
        if (!value.is_array() || value.size() != std::size_t(N)) wrongShape(value);
        glm::vec<N, T, Q> v;
        for (glm::length_t i = 0; i < N; ++i) {
            if (!value[std::size_t(i)].is_number()) wrongShape(value);
            v[i] = value[std::size_t(i)].template get<T>();
        }
        out = v;
    }
    static void copy(const glm::vec<N, T, Q>& from, glm::vec<N, T, Q>& to, FieldContext&) { to = from; }

private:
    [[noreturn]] static void wrongShape(const Json& value) {
        throw FieldValueError("expected an array of " + std::to_string(N) + " numbers, got " + value.dump());
    }
};

template <>
struct FieldCodec<glm::quat> {
    static void read(glm::quat& out, const Json& value, FieldContext& context) {
        glm::vec3 degrees{0.f};
        try {
            FieldCodec<glm::vec3>::read(degrees, value, context);
        } catch (const FieldValueError&) {
            throw FieldValueError("expected Euler degrees [x, y, z], got " + value.dump());
        }
        out = quatFromEuler(degrees);
    }
    static void copy(const glm::quat& from, glm::quat& to, FieldContext&) { to = from; }
};

// A reference to an object or component of the same file (or a template, for an object or
// transform field). A component field given an object takes that object's component.
template <class T>
    requires std::derived_from<T, Object>
struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& out, const Json& value, FieldContext& context) {
        Object* target = context.resolve(value);
        if (!target) {
            out.reset();
            return;
        }
        if (auto* exact = dynamic_cast<T*>(target)) {
            out = Ref<T>(exact);
            return;
        }
        if constexpr (std::derived_from<T, Component>) {
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                T* component = object->getComponent<T>();
                if (!component)
                    throw FieldValueError("object '" + object->name + "' has no " + detail::describeType(typeid(T)));
                out = Ref<T>(component);
                return;
            }
        }
        throw FieldValueError("the reference " + value.dump() + " is not a " + detail::describeType(typeid(T)));
    }
    static void copy(const Ref<T>& from, Ref<T>& to, FieldContext& context) {
        T* original = from.get();
        to = Ref<T>(original ? dynamic_cast<T*>(context.remap(original)) : nullptr);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(std::vector<T>& out, const Json& value, FieldContext& context) {
        if (value.is_null()) {
            out.clear();
            return;
        }
        if (!value.is_array()) detail::wrongType("a list", value);
        std::vector<T> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            T item{};
            try {
                FieldCodec<T>::read(item, value[i], context);
            } catch (const SceneDataError&) {
                throw;
            } catch (const std::exception& e) {
                throw FieldValueError("[" + std::to_string(i) + "]: " + e.what());
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, FieldContext& context) {
        std::vector<T> items;
        items.reserve(from.size());
        for (const T& original : from) {
            T item{};
            FieldCodec<T>::copy(original, item, context);
            items.push_back(std::move(item));
        }
        to = std::move(items);
    }
};

// An asset by its archive path; copies share the asset.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void read(std::shared_ptr<T>& out, const Json& value, FieldContext&) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!value.is_string()) detail::wrongType("an asset path", value);
        out = std::static_pointer_cast<T>(loadAsset(value.get<std::string>(), typeid(T)));
    }
    static void copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, FieldContext&) { to = from; }
};

} // namespace engine::data
