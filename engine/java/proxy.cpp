#include "engine/java/proxy.h"

#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/java/jni_support.h"
#include "engine/java/texts.h"

namespace engine::java {
namespace {

// Set once when the VM starts.
struct ProxySupport {
    jclass handlerClass = nullptr;
    jmethodID newProxy = nullptr;
    std::string error;
};
ProxySupport support;

Value unboxed(JNIEnv* env, jobject arg) {
    const detail::Cache& c = detail::cache();
    if (!arg) return Value();
    if (env->IsInstanceOf(arg, c.integer)) return Value(static_cast<std::int32_t>(env->CallIntMethod(arg, c.intValue)));
    if (env->IsInstanceOf(arg, c.long_)) return Value(static_cast<std::int64_t>(env->CallLongMethod(arg, c.longValue)));
    if (env->IsInstanceOf(arg, c.float_)) return Value(env->CallFloatMethod(arg, c.floatValue));
    if (env->IsInstanceOf(arg, c.double_)) return Value(env->CallDoubleMethod(arg, c.doubleValue));
    if (env->IsInstanceOf(arg, c.boolean)) return Value(env->CallBooleanMethod(arg, c.booleanValue) == JNI_TRUE);
    if (env->IsInstanceOf(arg, c.string)) return Value(detail::toUtf8(env, static_cast<jstring>(arg)));
    return Value(Object::fromReference(arg));
}

// An argument as a Value; throws when reading it threw in Java, so the handler never runs on
// half-read arguments and no JNI call follows with the exception pending.
Value toValue(JNIEnv* env, jobject arg) {
    Value value = unboxed(env, arg);
    if (auto thrown = detail::takeException(env)) throw std::runtime_error(*thrown);
    return value;
}

// NativeInvocationHandler.dispatch(long handle, String method, Object[] args).
void JNICALL dispatch(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
    std::string name;
    try {
        name = method ? detail::toUtf8(env, method) : std::string();
        std::vector<Value> values;
        const jsize count = args ? env->GetArrayLength(args) : 0;
        values.reserve(static_cast<std::size_t>(count));
        for (jsize i = 0; i < count; ++i) {
            jobject arg = env->GetObjectArrayElement(args, i);
            if (auto thrown = detail::takeException(env)) throw std::runtime_error(*thrown);
            values.push_back(toValue(env, arg));
            env->DeleteLocalRef(arg);
        }
        auto* handler = reinterpret_cast<ProxyHandler*>(handle);
        if (*handler) (*handler)(name, values);
    } catch (const std::exception& e) {
        log::error(std::string(texts::kLogPrefix) + std::string(texts::kHandlerThrew) + name + ": " + e.what());
    } catch (...) {
        log::error(std::string(texts::kLogPrefix) + std::string(texts::kHandlerThrew) + name);
    }
}

// NativeInvocationHandler.release(long handle): the proxy is gone (or was never made).
void JNICALL release(JNIEnv*, jclass, jlong handle) { delete reinterpret_cast<ProxyHandler*>(handle); }

} // namespace

namespace detail {

void installProxySupport(JNIEnv* env) {
    LocalFrame frame(env);
    const std::string className(texts::kProxyHandlerClass);
    jclass cls = env->FindClass(className.c_str());
    if (!cls) {
        support.error = failureText(env, "class " + className + " not found");
    } else {
        char dispatchName[] = "dispatch", dispatchSig[] = "(JLjava/lang/String;[Ljava/lang/Object;)V";
        char releaseName[] = "release", releaseSig[] = "(J)V";
        const JNINativeMethod natives[] = {
            {dispatchName, dispatchSig, reinterpret_cast<void*>(&dispatch)},
            {releaseName, releaseSig, reinterpret_cast<void*>(&release)},
        };
        support.newProxy = env->GetStaticMethodID(cls, "newProxy", "(Ljava/lang/String;J)Ljava/lang/Object;");
        if (!support.newProxy || env->RegisterNatives(cls, natives, 2) != JNI_OK) {
            support.error = failureText(env, "could not register the native methods of " + className);
        } else {
            support.handlerClass = static_cast<jclass>(env->NewGlobalRef(cls));
        }
    }
    if (!support.error.empty()) {
        support.error = std::string(texts::kNoProxies) + support.error;
        log::warning(std::string(texts::kLogPrefix) + support.error);
    }
}

} // namespace detail

JavaResult<Object> createProxy(std::string_view interfaceName, ProxyHandler handler) {
    auto envResult = detail::threadEnv();
    if (!envResult) return failure(envResult.error());
    if (!support.handlerClass) return failure(support.error);
    JNIEnv* env = envResult.value();
    detail::LocalFrame frame(env);

    jstring name = detail::newJavaString(env, interfaceName);
    if (auto thrown = detail::takeException(env)) return failure(std::move(*thrown));
    auto owned = std::make_unique<ProxyHandler>(std::move(handler));
    // From here the Java side owns the handler and releases it exactly once, also when the
    // proxy cannot be made.
    const auto handle = reinterpret_cast<jlong>(owned.release());
    jobject proxy = env->CallStaticObjectMethod(support.handlerClass, support.newProxy, name, handle);
    if (auto thrown = detail::takeException(env)) return failure(std::move(*thrown));
    return Object::fromReference(proxy);
}

} // namespace engine::java
