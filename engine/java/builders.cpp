#include "engine/java/builders.h"

#include <string>

#include "engine/java/jni_support.h"

namespace engine::java {
namespace {

// Boxes through the wrapper's valueOf(primitive).
JavaResult<Object> box(std::string_view wrapper, Value primitive) {
    auto cls = findClass(wrapper);
    if (!cls) return failure(cls.error());
    return cls.value().callStatic<Object>("valueOf", {std::move(primitive)});
}

} // namespace

JavaResult<Object> newInteger(std::int32_t value) { return box("java.lang.Integer", value); }
JavaResult<Object> newLong(std::int64_t value) { return box("java.lang.Long", value); }
JavaResult<Object> newFloat(float value) { return box("java.lang.Float", value); }
JavaResult<Object> newDouble(double value) { return box("java.lang.Double", value); }

JavaResult<Object> newString(std::string_view value) {
    auto envResult = detail::threadEnv();
    if (!envResult) return failure(envResult.error());
    JNIEnv* env = envResult.value();
    detail::LocalFrame frame(env);
    jstring text = detail::newJavaString(env, value);
    if (auto thrown = detail::takeException(env)) return failure(std::move(*thrown));
    return Object::fromReference(text);
}

JavaResult<Object> newHashMap() { return newObject("java.util.HashMap"); }
JavaResult<Object> newArrayList() { return newObject("java.util.ArrayList"); }

} // namespace engine::java
