#pragma once
// Conversions of the bridge's values into Java objects for the SDK's methods, and back. Every
// Java object returned belongs to the caller; a failure on the Java side comes back as the
// result's failure.
#include <any>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/java/object.h"
#include "engine/java/result.h"
#include "sdk/common/sdk_delegates.h"

namespace sdk {

using JavaObjectResult = engine::java::JavaResult<engine::java::Object>;
// A map whose values may be absent (Java null).
using OptionalTextMap = std::map<std::string, std::optional<std::string>>;

class Analytics {
public:
    Analytics() = default;

    // By the exact kind of `obj`: int32, int64, float, double, text (std::string or const char*)
    // become the matching Java box or string; bool an Integer of 1 or 0. Any other kind writes
    // one line naming its type and gives an empty object, as does no value.
    static JavaObjectResult ToJavaObject(const std::any& obj);

    // A java.util.HashMap with every entry, keys and values as strings.
    static JavaObjectResult ToJavaHashMap(const TextMap& dic);
    static JavaObjectResult ToJavaHashMap(const OptionalTextMap& dic);
    // Values converted with ToJavaObject; entries that convert to nothing are left out.
    static JavaObjectResult ToJavaHashMap(const std::map<std::string, std::any>& dic);
    static JavaObjectResult ToJavaList(const std::vector<std::string>& list);

    static JavaObjectResult AndroidJavaJsonObject(const nlohmann::json& jSONObject);
    // Parses the Java JSON object's text; a text that is not a JSON object is a failure.
    static engine::java::JavaResult<nlohmann::json> jsonObjectFromJava(const engine::java::Object& androidJavaJsonObject);

    // Pre-properties are not kept: these have no effect beyond the refusal line below.
    static engine::java::Object GetPreProperties();
    // Refuses (with an error line) members whose value is an object or an array.
    static void RegisterPreProperties(const nlohmann::json& jsonObject);
    static void UnregisterPreProperty(const std::string& propertyName);
    static void ClearPreProperties();
    static void SetFirstLaunchEvent(const std::vector<std::string>& trackID);
    static void EventObject(const std::string& eventID, const std::map<std::string, std::any>& dict);
};

} // namespace sdk
