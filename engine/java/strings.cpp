#include <string>

#include "engine/java/jni_support.h"
#include "engine/java/utf16.h"

namespace engine::java::detail {

jstring newJavaString(JNIEnv* env, std::string_view utf8) {
    const std::u16string units = utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string toUtf8(JNIEnv* env, jstring text) {
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

} // namespace engine::java::detail
