#include "engine/java/method_lookup.h"

#include <string>

#include "engine/java/jni_support.h"
#include "engine/java/texts.h"

namespace engine::java::detail {
namespace {

constexpr jint kStaticModifier = 0x0008;

// Thrown (inside this file only) when a reflection call left a Java exception pending; the
// public functions turn it into a failure. Every JNI call that can throw is checked before the
// next one, as JNI requires.
struct ReflectionFailed {};

void check(JNIEnv* env) {
    if (env->ExceptionCheck()) throw ReflectionFailed{};
}

jobject callObject(JNIEnv* env, jobject target, jmethodID method) {
    jobject result = env->CallObjectMethod(target, method);
    check(env);
    return result;
}

// An array from a reflection getter; null (with no exception) counts as a failure too.
jobjectArray callArray(JNIEnv* env, jobject target, jmethodID method) {
    auto array = static_cast<jobjectArray>(callObject(env, target, method));
    if (!array) throw ReflectionFailed{};
    return array;
}

jobject elementOf(JNIEnv* env, jobjectArray array, jsize i) {
    jobject element = env->GetObjectArrayElement(array, i);
    check(env);
    return element;
}

std::string textOf(JNIEnv* env, jobject target, jmethodID method) {
    auto text = static_cast<jstring>(callObject(env, target, method));
    std::string utf8 = text ? toUtf8(env, text) : std::string();
    check(env);
    if (text) env->DeleteLocalRef(text);
    return utf8;
}

bool isPrimitive(JNIEnv* env, jclass type) {
    const bool primitive = env->CallBooleanMethod(type, cache().classIsPrimitive) == JNI_TRUE;
    check(env);
    return primitive;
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
        auto type = static_cast<jclass>(elementOf(env, types, static_cast<jsize>(i)));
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
        auto ta = static_cast<jclass>(elementOf(env, a, i));
        auto tb = static_cast<jclass>(elementOf(env, b, i));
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
    auto type = static_cast<jclass>(callObject(env, method, c.methodGetReturnType));
    ReturnType result = ReturnType::Reference;
    if (env->IsSameObject(type, c.voidType)) result = ReturnType::Void;
    else if (env->IsSameObject(type, c.booleanType)) result = ReturnType::Boolean;
    else if (env->IsSameObject(type, c.intType)) result = ReturnType::Int;
    else if (env->IsSameObject(type, c.longType)) result = ReturnType::Long;
    else if (env->IsSameObject(type, c.floatType)) result = ReturnType::Float;
    else if (env->IsSameObject(type, c.doubleType)) result = ReturnType::Double;
    else if (isPrimitive(env, type)) {
        // byte, char or short: callable, but never a result kind of ours.
        std::string name = textOf(env, type, c.className);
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
    if (!env->ExceptionCheck() && className) text = toUtf8(env, className);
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

JavaResult<FoundMethod> findMethodIn(JNIEnv* env, jclass owner, std::string_view name, bool isStatic,
                                     const std::vector<Value>& args, ResultKind wanted);
JavaResult<jmethodID> findConstructorIn(JNIEnv* env, jclass owner, const std::vector<Value>& args);

} // namespace

JavaResult<FoundMethod> findMethod(JNIEnv* env, jclass owner, std::string_view name, bool isStatic,
                                   const std::vector<Value>& args, ResultKind wanted) {
    LocalFrame frame(env);
    try {
        return findMethodIn(env, owner, name, isStatic, args, wanted);
    } catch (const ReflectionFailed&) {
        return failure(failureText(env, "reflection failed"));
    }
}

JavaResult<jmethodID> findConstructor(JNIEnv* env, jclass owner, const std::vector<Value>& args) {
    LocalFrame frame(env);
    try {
        return findConstructorIn(env, owner, args);
    } catch (const ReflectionFailed&) {
        return failure(failureText(env, "reflection failed"));
    }
}

namespace {

JavaResult<FoundMethod> findMethodIn(JNIEnv* env, jclass owner, std::string_view name, bool isStatic,
                                     const std::vector<Value>& args, ResultKind wanted) {
    const Cache& c = cache();
    auto methods = callArray(env, owner, c.classGetMethods);

    jobject best = nullptr;
    jobjectArray bestTypes = nullptr;
    ReturnType bestReturns = ReturnType::Void;
    const jsize count = env->GetArrayLength(methods);
    for (jsize i = 0; i < count; ++i) {
        jobject method = elementOf(env, methods, i);
        const jint modifiers = env->CallIntMethod(method, c.methodGetModifiers);
        check(env);
        bool candidate = ((modifiers & kStaticModifier) != 0) == isStatic;
        if (candidate) candidate = textOf(env, method, c.methodGetName) == name;
        jobjectArray types = nullptr;
        ReturnType returns = ReturnType::Void;
        if (candidate) {
            types = callArray(env, method, c.methodGetParameterTypes);
            returns = returnTypeOf(env, method);
            candidate = fits(returns, wanted) && acceptsAll(env, types, args) && moreSpecific(env, types, bestTypes);
        }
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

JavaResult<jmethodID> findConstructorIn(JNIEnv* env, jclass owner, const std::vector<Value>& args) {
    const Cache& c = cache();
    auto constructors = callArray(env, owner, c.classGetConstructors);

    jobject best = nullptr;
    jobjectArray bestTypes = nullptr;
    const jsize count = env->GetArrayLength(constructors);
    for (jsize i = 0; i < count; ++i) {
        jobject constructor = elementOf(env, constructors, i);
        auto types = callArray(env, constructor, c.constructorGetParameterTypes);
        const bool candidate = acceptsAll(env, types, args) && moreSpecific(env, types, bestTypes);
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

} // namespace
} // namespace engine::java::detail
