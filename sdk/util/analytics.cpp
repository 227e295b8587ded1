/*
 * Turns C++ maps, lists, loosely typed values and JSON into Java objects, and a Java JSON object
 * back into C++ JSON. The map builders share one path: check the keys, create the Java map, then
 * put the entries one by one. The first failing step ends the conversion and its error is returned
 * in place of a partly filled object. No state is kept between calls, and the pre-property and
 * event methods at the end store and send nothing.
 */
#include "sdk/util/analytics.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

#include <cxxabi.h>

#include "engine/core/log.h"
#include "engine/java/builders.h"
#include "engine/java/utf16.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

using engine::java::Object;
using engine::java::Value;

// Gives a readable type name for the log. The demangler allocates its result with malloc, hence
// std::free as the deleter; if it fails, the mangled name is used.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Puts one entry into a Java map; the previous value that put returns is ignored.
engine::java::JavaResult<void> Put(const Object& map, const std::string& key, Value value) {
    auto result = map.call<Object>(texts::conversions::kPut, {Value(key), std::move(value)});
    if (!result) return engine::java::failure(result.error());
    return {};
}

// Java keys are UTF-16: ill-formed UTF-8 in two different keys could turn both into the same
// key, and one entry would silently replace the other.
template <class Map>
bool KeysStayDistinct(const Map& dic) {
    // Compares the keys after conversion, in the form Java will see them; insert reports false for
    // the first one already present.
    std::set<std::u16string> seen;
    for (const auto& entry : dic)
        if (!seen.insert(engine::java::utf8ToUtf16(entry.first)).second) return false;
    return true;
}

} // namespace

JavaObjectResult Analytics::ToJavaObject(const std::any& obj) {
    using namespace engine::java;
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so the kinds can
    // be tried in turn. It matches the exact stored type without promotion: a short holding 5 is
    // not taken as an int32 and ends at the unsupported line.
    if (!obj.has_value()) return Object();
    if (auto* v = std::any_cast<std::int32_t>(&obj)) return newInteger(*v);
    if (auto* v = std::any_cast<std::int64_t>(&obj)) return newLong(*v);
    if (auto* v = std::any_cast<float>(&obj)) return newFloat(*v);
    if (auto* v = std::any_cast<double>(&obj)) return newDouble(*v);
    if (auto* v = std::any_cast<std::string>(&obj)) return newString(*v);
    // A null pointer is replaced by a literal, so newString never receives null.
    if (auto* v = std::any_cast<const char*>(&obj)) return newString(*v ? *v : "");
    if (auto* v = std::any_cast<bool>(&obj)) return newInteger(*v ? 1 : 0);
    engine::log::info(std::string(texts::conversions::kUnsupportedPrefix) + TypeName(obj.type()) +
                      std::string(texts::conversions::kUnsupportedSuffix));
    return Object();
}

JavaObjectResult Analytics::ToJavaHashMap(const TextMap& dic) {
    // Checked before any Java object is created, so a collision costs no Java call.
    if (!KeysStayDistinct(dic)) return engine::java::failure(std::string(texts::conversions::kKeysCollide));
    auto map = engine::java::newHashMap();
    if (!map) return map;
    for (const auto& [key, value] : dic)
        if (auto put = Put(map.value(), key, Value(value)); !put) return engine::java::failure(put.error());
    return map;
}

JavaObjectResult Analytics::ToJavaHashMap(const OptionalTextMap& dic) {
    if (!KeysStayDistinct(dic)) return engine::java::failure(std::string(texts::conversions::kKeysCollide));
    auto map = engine::java::newHashMap();
    if (!map) return map;
    // An absent value still gets its entry, with Java null as the value; the std::any overload
    // below leaves such keys out instead.
    for (const auto& [key, value] : dic)
        if (auto put = Put(map.value(), key, Value::text(value)); !put) return engine::java::failure(put.error());
    return map;
}

JavaObjectResult Analytics::ToJavaHashMap(const std::map<std::string, std::any>& dic) {
    if (!KeysStayDistinct(dic)) return engine::java::failure(std::string(texts::conversions::kKeysCollide));
    auto map = engine::java::newHashMap();
    if (!map) return map;
    for (const auto& [key, value] : dic) {
        auto converted = ToJavaObject(value);
        if (!converted) return converted;
        // An empty object means there was no value or its kind is unsupported. With a = true, b =
        // no value and c = "x", the map gets a = 1 and c = "x", and the call still succeeds.
        if (converted.value().empty()) continue;
        if (auto put = Put(map.value(), key, Value(converted.value())); !put) return engine::java::failure(put.error());
    }
    return map;
}

JavaObjectResult Analytics::ToJavaList(const std::vector<std::string>& list) {
    auto javaList = engine::java::newArrayList();
    if (!javaList) return javaList;
    for (const auto& item : list) {
        // Items are added in the vector's order, duplicates included. Only a failed call ends the
        // loop; the boolean returned by the call is not examined.
        auto added = javaList.value().call<bool>(texts::conversions::kAdd, {Value(item)});
        if (!added) return engine::java::failure(added.error());
    }
    return javaList;
}

JavaObjectResult Analytics::AndroidJavaJsonObject(const nlohmann::json& jSONObject) {
    std::string text;
    try {
        // dump throws on a string that is not valid UTF-8; catching it here keeps to the rule that
        // failures come back as results, not exceptions.
        text = jSONObject.dump();
    } catch (const nlohmann::json::exception& e) { // a text that is not UTF-8
        return engine::java::failure(std::string(texts::conversions::kJsonNotEncodable) + e.what());
    }
    return engine::java::newObject(texts::java::kJsonObjectClass, {Value(text)});
}

engine::java::JavaResult<nlohmann::json> Analytics::jsonObjectFromJava(const Object& androidJavaJsonObject) {
    auto text = androidJavaJsonObject.call<engine::java::Text>(texts::java::kJsonObjectText);
    if (!text) return engine::java::failure(text.error());
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // either. The single check below therefore refuses both broken text and valid JSON of another
    // kind, such as [1].
    nlohmann::json parsed = nlohmann::json::parse(text.value().value_or(""), nullptr, false);
    if (!parsed.is_object()) return engine::java::failure(std::string(texts::conversions::kNotJsonObject));
    return parsed;
}

// This is an empty object, not an empty Java map, so callers must test it before calling a method
// on it.
Object Analytics::GetPreProperties() { return Object(); }

void Analytics::RegisterPreProperties(const nlohmann::json& jsonObject) {
    // Input that is not an object is ignored without a log line.
    if (!jsonObject.is_object()) return;
    nlohmann::json properties = nlohmann::json::object();
    for (const auto& [key, value] : jsonObject.items()) {
        // Refusal is per member and the loop goes on: {"a": true, "b": [1], "c": 2} writes one
        // error line for b, while a becomes 1 and c stays 2. Booleans become numbers just as in
        // ToJavaObject.
        if (value.is_object() || value.is_array()) {
            engine::log::error(texts::conversions::kNestedPreProperty);
        } else if (value.is_boolean()) {
            properties[key] = value.get<bool>() ? 1 : 0;
        } else {
            properties[key] = value;
        }
    }
    // Nothing keeps pre-properties: the object built above is dropped.
}

void Analytics::UnregisterPreProperty(const std::string&) {}
void Analytics::ClearPreProperties() {}
void Analytics::SetFirstLaunchEvent(const std::vector<std::string>&) {}
void Analytics::EventObject(const std::string&, const std::map<std::string, std::any>&) {}

} // namespace sdk
