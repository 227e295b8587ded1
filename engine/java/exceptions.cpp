#include <string>

#include "engine/java/jni_support.h"

namespace engine::java::detail {
namespace {

// printStackTrace into a StringWriter; empty when that fails itself.
std::string stackTraceText(JNIEnv* env, jthrowable thrown) {
    const Cache& c = cache();
    if (!c.printStackTrace) return {};
    LocalFrame frame(env);
    jobject writer = env->NewObject(c.stringWriter, c.stringWriterNew);
    jobject printer = writer ? env->NewObject(c.printWriter, c.printWriterNew, writer) : nullptr;
    if (printer) {
        env->CallVoidMethod(thrown, c.printStackTrace, printer);
        if (!env->ExceptionCheck()) env->CallVoidMethod(printer, c.printWriterFlush);
    }
    jobject text = (printer && !env->ExceptionCheck()) ? env->CallObjectMethod(writer, c.objectToString) : nullptr;
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        return {};
    }
    std::string result = toUtf8(env, static_cast<jstring>(text));
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) result.pop_back();
    return result;
}

// Throwable.toString(): the class name and message.
std::string shortText(JNIEnv* env, jthrowable thrown) {
    const Cache& c = cache();
    if (!c.objectToString) return "Java exception";
    LocalFrame frame(env);
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, c.objectToString));
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        return "Java exception";
    }
    return toUtf8(env, text);
}

} // namespace

std::optional<std::string> takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = stackTraceText(env, thrown);
    if (text.empty()) text = shortText(env, thrown);
    env->DeleteLocalRef(thrown);
    return text;
}

std::string failureText(JNIEnv* env, std::string_view fallback) {
    if (auto text = takeException(env)) return *text;
    return std::string(fallback);
}

} // namespace engine::java::detail
