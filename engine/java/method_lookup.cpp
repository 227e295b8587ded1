#include "engine/java/method_lookup.h"

#include <string>

#include "engine/java/jni_support.h"
#include "engine/java/texts.h"

namespace engine::java::detail {
namespace {

constexpr jint kStaticModifier = 0x0008;

bool isPrimitive(JNIEnv* env, jclass type) {
    return env->CallBooleanMethod(type, cache().classIsPrimitive) == JNI_TRUE;
}

// Whether a parameter of `type` takes the argument.
bool accepts(JNIEnv* env, jclass type, const Value& arg) {
    const Cache& c = cache();
    switch (arg.kind()) {
    case Kind::Int: return env->IsSameObject(type, c.intType);
    case Kind::Long: return env->IsSameObject(type, c.longType);
    case Kind::Float: return env->IsSameObject(type, c.floatType);
    case Kind::Double: return env->IsSameObject(type, c.doubleType);
    case Kind::Bool: return env->IsSameObject(type, c.booleanType);
    case Kind::Text: return !isPrimitive(env, type) && env->IsAssignableFrom(c.string, type);
    case Kind::Null: return !isPrimitive(env, type);
    case Kind::Object: return !isPrimitive(env, type) && env->IsInstanceOf(arg.asObject().get(), type);
    }
    return false;
}

bool acceptsAll(JNIEnv* env, jobjectArray types, const std::vector<Value>& args) {
    if (env->GetArrayLength(types) != static_cast<jsize>(args.size())) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto type = static_cast<jclass>(env->GetObjectArrayElement(types, static_cast<jsize>(i)));
        const bool ok = accepts(env, type, args[i]);
        env->DeleteLocalRef(type);
        if (!ok) return false;
    }
    return true;
}

// Whether every parameter type of `a` can be passed where `b` expects one: a is at least as
// specific as b.
bool atLeastAsSpecific(JNIEnv* env, jobjectArray a, jobjectArray b) {
    const jsize n = env->GetArrayLength(a);
    for (jsize i = 0; i < n; ++i) {
        auto ta = static_cast<jclass>(env->GetObjectArrayElement(a, i));
        auto tb = static_cast<jclass>(env->GetObjectArrayElement(b, i));
        const bool ok = env->IsAssignableFrom(ta, tb);
        env->DeleteLocalRef(ta);
        env->DeleteLocalRef(tb);
        if (!ok) return false;
    }
    return true;
}

// Whether a fitting overload with these parameter types replaces the best one so far: it
// does when there is none yet or when it is strictly more specific; among equally specific
// or unrelated ones the first found stays.
bool moreSpecific(JNIEnv* env, jobjectArray types, jobjectArray bestTypes) {
    if (!bestTypes) return true;
    return atLeastAsSpecific(env, types, bestTypes) && !atLeastAsSpecific(env, bestTypes, types);
}

ReturnType returnTypeOf(JNIEnv* env, jobject method) {
    const Cache& c = cache();
    auto type = static_cast<jclass>(env->CallObjectMethod(method, c.methodGetReturnType));
    ReturnType result = ReturnType::Reference;
    if (env->IsSameObject(type, c.voidType)) result = ReturnType::Void;
    else if (env->IsSameObject(type, c.booleanType)) result = ReturnType::Boolean;
    else if (env->IsSameObject(type, c.intType)) result = ReturnType::Int;
    else if (env->IsSameObject(type, c.longType)) result = ReturnType::Long;
    else if (env->IsSameObject(type, c.floatType)) result = ReturnType::Float;
    else if (env->IsSameObject(type, c.doubleType)) result = ReturnType::Double;
    else if (isPrimitive(env, type)) {
        // byte, char or short: callable, but never a result kind of ours.
        std::string name = toUtf8(env, static_cast<jstring>(env->CallObjectMethod(type, c.className)));
        result = name == "byte" ? ReturnType::Byte : name == "char" ? ReturnType::Char : ReturnType::Short;
    }
    env->DeleteLocalRef(type);
    return result;
}

bool fits(ReturnType returns, ResultKind wanted) {
    switch (wanted) {
    case ResultKind::None: return true;
    case ResultKind::Bool: return returns == ReturnType::Boolean;
    case ResultKind::Int: return returns == ReturnType::Int;
    case ResultKind::Text:
    case ResultKind::Object: return returns == ReturnType::Reference;
    }
    return false;
}

std::string_view resultName(ResultKind kind) {
    switch (kind) {
    case ResultKind::None: return "";
    case ResultKind::Bool: return " returning boolean";
    case ResultKind::Int: return " returning int";
    case ResultKind::Text: return " returning a String";
    case ResultKind::Object: return " returning an object";
    }
    return "";
}

std::string describe(JNIEnv* env, jclass owner, std::string_view name, const std::vector<Value>& args) {
    std::string text;
    auto className = static_cast<jstring>(env->CallObjectMethod(owner, cache().className));
    if (className && !env->ExceptionCheck()) text = toUtf8(env, className);
    env->ExceptionClear();
    text += '.';
    text += name;
    text += '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += kindName(args[i].kind());
    }
    text += ')';
    return text;
}

} // namespace

JavaResult<FoundMethod> findMethod(JNIEnv* env, jclass owner, std::string_view name, bool isStatic,
                                   const std::vector<Value>& args, ResultKind wanted) {
    const Cache& c = cache();
    LocalFrame frame(env);
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(owner, c.classGetMethods));
    if (!methods) return failure(failureText(env, "getMethods failed"));

    jobject best = nullptr;
    jobjectArray bestTypes = nullptr;
    ReturnType bestReturns = ReturnType::Void;
    const jsize count = env->GetArrayLength(methods);
    for (jsize i = 0; i < count; ++i) {
        jobject method = env->GetObjectArrayElement(methods, i);
        const bool staticMethod = (env->CallIntMethod(method, c.methodGetModifiers) & kStaticModifier) != 0;
        bool candidate = staticMethod == isStatic;
        if (candidate) {
            auto methodName = static_cast<jstring>(env->CallObjectMethod(method, c.methodGetName));
            candidate = toUtf8(env, methodName) == name;
            env->DeleteLocalRef(methodName);
        }
        jobjectArray types = nullptr;
        ReturnType returns = ReturnType::Void;
        if (candidate) {
            types = static_cast<jobjectArray>(env->CallObjectMethod(method, c.methodGetParameterTypes));
            returns = returnTypeOf(env, method);
            candidate = fits(returns, wanted) && acceptsAll(env, types, args) && moreSpecific(env, types, bestTypes);
        }
        if (env->ExceptionCheck()) return failure(failureText(env, "reflection failed"));
        if (!candidate) {
            if (types) env->DeleteLocalRef(types);
            env->DeleteLocalRef(method);
            continue;
        }
        best = method;
        bestTypes = types;
        bestReturns = returns;
    }
    if (!best) {
        return failure(std::string(texts::kNoMethod) + (isStatic ? "static " : "") + describe(env, owner, name, args) +
                       std::string(resultName(wanted)));
    }
    return FoundMethod{env->FromReflectedMethod(best), bestReturns};
}

JavaResult<jmethodID> findConstructor(JNIEnv* env, jclass owner, const std::vector<Value>& args) {
    const Cache& c = cache();
    LocalFrame frame(env);
    auto constructors = static_cast<jobjectArray>(env->CallObjectMethod(owner, c.classGetConstructors));
    if (!constructors) return failure(failureText(env, "getConstructors failed"));

    jobject best = nullptr;
    jobjectArray bestTypes = nullptr;
    const jsize count = env->GetArrayLength(constructors);
    for (jsize i = 0; i < count; ++i) {
        jobject constructor = env->GetObjectArrayElement(constructors, i);
        auto types = static_cast<jobjectArray>(env->CallObjectMethod(constructor, c.constructorGetParameterTypes));
        const bool candidate = acceptsAll(env, types, args) && moreSpecific(env, types, bestTypes);
        if (env->ExceptionCheck()) return failure(failureText(env, "reflection failed"));
        if (!candidate) {
            env->DeleteLocalRef(types);
            env->DeleteLocalRef(constructor);
            continue;
        }
        best = constructor;
        bestTypes = types;
    }
    if (!best) return failure(std::string(texts::kNoConstructor) + describe(env, owner, "<init>", args));
    return env->FromReflectedMethod(best);
}

} // namespace engine::java::detail
