#pragma once
// Internals of the bridge shared by its source files: the calling thread's JNIEnv, local
// reference frames, Java exception texts and the cached reflection handles.
#include <optional>
#include <string>
#include <string_view>

#include <jni.h>

#include "engine/java/result.h"

namespace engine::java::detail {

inline constexpr jint kJniVersion = JNI_VERSION_1_8;

// The calling thread's JNIEnv. Starts the VM on first use; a thread that is not attached
// yet is attached (as a daemon) and detached again when it ends.
JavaResult<JNIEnv*> threadEnv();
// As threadEnv, but never starts the VM: null when none runs.
JNIEnv* envIfRunning();

// Scopes the local references made inside it: threads attached from C++ never return to
// Java, so their local references would otherwise pile up.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 32) : env_(env) { pushed_ = env->PushLocalFrame(capacity) == 0; }
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

// When a Java exception is pending: clears it and returns its full text (class, message
// and stack trace, as printStackTrace writes it).
std::optional<std::string> takeException(JNIEnv* env);
// The pending exception's text, or `fallback` when none is pending.
std::string failureText(JNIEnv* env, std::string_view fallback);

// Java strings from and to UTF-8 (ill-formed input becomes U+FFFD).
jstring newJavaString(JNIEnv* env, std::string_view utf8);
std::string toUtf8(JNIEnv* env, jstring text);

// Global references and ids looked up once when the VM starts.
struct Cache {
    jclass object, clazz, method, constructor, string, throwable;
    jclass integer, long_, float_, double_, boolean;
    jclass stringWriter, printWriter;
    // The primitive types (Integer.TYPE...).
    jclass intType, longType, floatType, doubleType, booleanType, voidType;

    jmethodID objectToString, className, classIsPrimitive, classGetMethods, classGetConstructors;
    jmethodID methodGetName, methodGetModifiers, methodGetParameterTypes, methodGetReturnType;
    jmethodID constructorGetParameterTypes;
    jmethodID intValue, longValue, floatValue, doubleValue, booleanValue;
    jmethodID stringWriterNew, printWriterNew, printWriterFlush, printStackTrace;
};
const Cache& cache();
// Fills the cache; called once by the VM start.
JavaResult<void> initCache(JNIEnv* env);
// Registers the native methods of the proxy handler class; called once by the VM start.
// A failure leaves proxies unavailable (createProxy reports why) and the rest usable.
void installProxySupport(JNIEnv* env);

} // namespace engine::java::detail
