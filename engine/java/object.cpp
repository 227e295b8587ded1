#include "engine/java/object.h"

#include <optional>
#include <string>

#include "engine/java/jni_support.h"
#include "engine/java/method_cache.h"
#include "engine/java/texts.h"

namespace engine::java {
namespace {

using detail::ResultKind;
using detail::ReturnType;

jobject newGlobal(jobject ref) {
    if (!ref) return nullptr;
    JNIEnv* env = detail::envIfRunning();
    return env ? env->NewGlobalRef(ref) : nullptr;
}

void deleteGlobal(jobject ref) {
    if (!ref) return;
    if (JNIEnv* env = detail::envIfRunning()) env->DeleteGlobalRef(ref);
}

// The arguments as JNI values, or nullopt when building one threw (Java ran out of memory for
// a string): the exception stays pending for the caller to take, and no method may be called.
std::optional<std::vector<jvalue>> toJni(JNIEnv* env, const std::vector<Value>& args) {
    std::vector<jvalue> out(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Value& arg = args[i];
        jvalue& v = out[i];
        switch (arg.kind()) {
        case Kind::Null: v.l = nullptr; break;
        case Kind::Int: v.i = arg.asInt(); break;
        case Kind::Long: v.j = arg.asLong(); break;
        case Kind::Float: v.f = arg.asFloat(); break;
        case Kind::Double: v.d = arg.asDouble(); break;
        case Kind::Bool: v.z = arg.asBool() ? JNI_TRUE : JNI_FALSE; break;
        case Kind::Text:
            v.l = detail::newJavaString(env, arg.asText());
            if (env->ExceptionCheck()) return std::nullopt;
            break;
        case Kind::Object: v.l = arg.asObject().get(); break;
        }
    }
    return out;
}

std::string argumentFailure(JNIEnv* env) {
    std::optional<std::string> thrown = detail::takeException(env);
    return thrown ? std::move(*thrown) : std::string(texts::kArgumentFailed);
}

// Calls the method a call by name means, on `target` (instance calls) or `owner` (static
// calls), and returns what it gave as a Value: Bool, Int, Text, Object or Null.
JavaResult<Value> invoke(jobject target, jclass owner, bool isStatic, std::string_view name,
                         const std::vector<Value>& args, ResultKind wanted) {
    auto envResult = detail::threadEnv();
    if (!envResult) return failure(envResult.error());
    JNIEnv* env = envResult.value();
    detail::LocalFrame frame(env, static_cast<jint>(args.size()) + 16);

    jclass cls = owner;
    if (!isStatic) {
        if (!target) return failure(std::string(texts::kEmptyHandle));
        cls = env->GetObjectClass(target);
    } else if (!cls) {
        return failure(std::string(texts::kEmptyHandle));
    }
    auto found = detail::findMethodCached(env, cls, name, isStatic, args, wanted);
    if (!found) return failure(found.error());
    const jmethodID id = found.value().id;
    const std::optional<std::vector<jvalue>> jargs = toJni(env, args);
    if (!jargs) return failure(argumentFailure(env));
    const jvalue* a = jargs->data();

    jboolean z = JNI_FALSE;
    jint i = 0;
    jobject ref = nullptr;
    switch (found.value().returns) {
    case ReturnType::Void: isStatic ? env->CallStaticVoidMethodA(cls, id, a) : env->CallVoidMethodA(target, id, a); break;
    case ReturnType::Boolean: z = isStatic ? env->CallStaticBooleanMethodA(cls, id, a) : env->CallBooleanMethodA(target, id, a); break;
    case ReturnType::Int: i = isStatic ? env->CallStaticIntMethodA(cls, id, a) : env->CallIntMethodA(target, id, a); break;
    case ReturnType::Byte: isStatic ? env->CallStaticByteMethodA(cls, id, a) : env->CallByteMethodA(target, id, a); break;
    case ReturnType::Char: isStatic ? env->CallStaticCharMethodA(cls, id, a) : env->CallCharMethodA(target, id, a); break;
    case ReturnType::Short: isStatic ? env->CallStaticShortMethodA(cls, id, a) : env->CallShortMethodA(target, id, a); break;
    case ReturnType::Long: isStatic ? env->CallStaticLongMethodA(cls, id, a) : env->CallLongMethodA(target, id, a); break;
    case ReturnType::Float: isStatic ? env->CallStaticFloatMethodA(cls, id, a) : env->CallFloatMethodA(target, id, a); break;
    case ReturnType::Double: isStatic ? env->CallStaticDoubleMethodA(cls, id, a) : env->CallDoubleMethodA(target, id, a); break;
    case ReturnType::Reference: ref = isStatic ? env->CallStaticObjectMethodA(cls, id, a) : env->CallObjectMethodA(target, id, a); break;
    }
    if (auto thrown = detail::takeException(env)) return failure(std::move(*thrown));

    switch (wanted) {
    case ResultKind::None: return Value();
    case ResultKind::Bool: return Value(z == JNI_TRUE);
    case ResultKind::Int: return Value(static_cast<std::int32_t>(i));
    case ResultKind::Text:
        if (!ref) return Value();
        if (!env->IsInstanceOf(ref, detail::cache().string)) {
            return failure(std::string(name) + std::string(texts::kNotText));
        }
        return Value(detail::toUtf8(env, static_cast<jstring>(ref)));
    case ResultKind::Object: return ref ? Value(Object::fromReference(ref)) : Value();
    }
    return Value();
}

JavaResult<void> asVoid(JavaResult<Value> r) {
    if (!r) return failure(r.error());
    return {};
}
JavaResult<bool> asBool(JavaResult<Value> r) {
    if (!r) return failure(r.error());
    return r.value().asBool();
}
JavaResult<std::int32_t> asInt(JavaResult<Value> r) {
    if (!r) return failure(r.error());
    return r.value().asInt();
}
JavaResult<Text> asText(JavaResult<Value> r) {
    if (!r) return failure(r.error());
    if (r.value().isNull()) return Text{};
    return Text{r.value().asText()};
}
JavaResult<Object> asObject(JavaResult<Value> r) {
    if (!r) return failure(r.error());
    if (r.value().isNull()) return Object{};
    return r.value().asObject();
}

} // namespace

Object Object::fromReference(jobject ref) {
    Object o;
    o.ref_ = newGlobal(ref);
    return o;
}

Object::Object(const Object& other) : ref_(newGlobal(other.ref_)) {}

Object& Object::operator=(const Object& other) {
    if (this != &other) {
        jobject copy = newGlobal(other.ref_);
        deleteGlobal(ref_);
        ref_ = copy;
    }
    return *this;
}

Object::Object(Object&& other) noexcept : ref_(other.ref_) { other.ref_ = nullptr; }

Object& Object::operator=(Object&& other) noexcept {
    if (this != &other) {
        deleteGlobal(ref_);
        ref_ = other.ref_;
        other.ref_ = nullptr;
    }
    return *this;
}

Object::~Object() { deleteGlobal(ref_); }

void Object::reset() {
    deleteGlobal(ref_);
    ref_ = nullptr;
}

template <>
JavaResult<void> Object::call<void>(std::string_view method, const std::vector<Value>& args) const {
    return asVoid(invoke(ref_, nullptr, false, method, args, ResultKind::None));
}
template <>
JavaResult<bool> Object::call<bool>(std::string_view method, const std::vector<Value>& args) const {
    return asBool(invoke(ref_, nullptr, false, method, args, ResultKind::Bool));
}
template <>
JavaResult<std::int32_t> Object::call<std::int32_t>(std::string_view method, const std::vector<Value>& args) const {
    return asInt(invoke(ref_, nullptr, false, method, args, ResultKind::Int));
}
template <>
JavaResult<Text> Object::call<Text>(std::string_view method, const std::vector<Value>& args) const {
    return asText(invoke(ref_, nullptr, false, method, args, ResultKind::Text));
}
template <>
JavaResult<Object> Object::call<Object>(std::string_view method, const std::vector<Value>& args) const {
    return asObject(invoke(ref_, nullptr, false, method, args, ResultKind::Object));
}

JavaResult<Text> Object::toText() const { return call<Text>("toString"); }

JavaResult<std::string> Object::className() const {
    auto type = call<Object>("getClass");
    if (!type) return failure(type.error());
    auto name = type.value().call<Text>("getName");
    if (!name) return failure(name.error());
    return name.value().value_or("");
}

Class Class::fromReference(jclass ref, std::string name) {
    Class c;
    c.ref_ = newGlobal(ref);
    c.name_ = std::move(name);
    return c;
}

template <>
JavaResult<void> Class::callStatic<void>(std::string_view method, const std::vector<Value>& args) const {
    return asVoid(invoke(nullptr, get(), true, method, args, ResultKind::None));
}
template <>
JavaResult<bool> Class::callStatic<bool>(std::string_view method, const std::vector<Value>& args) const {
    return asBool(invoke(nullptr, get(), true, method, args, ResultKind::Bool));
}
template <>
JavaResult<std::int32_t> Class::callStatic<std::int32_t>(std::string_view method, const std::vector<Value>& args) const {
    return asInt(invoke(nullptr, get(), true, method, args, ResultKind::Int));
}
template <>
JavaResult<Text> Class::callStatic<Text>(std::string_view method, const std::vector<Value>& args) const {
    return asText(invoke(nullptr, get(), true, method, args, ResultKind::Text));
}
template <>
JavaResult<Object> Class::callStatic<Object>(std::string_view method, const std::vector<Value>& args) const {
    return asObject(invoke(nullptr, get(), true, method, args, ResultKind::Object));
}

JavaResult<Object> Class::newInstance(const std::vector<Value>& args) const {
    auto envResult = detail::threadEnv();
    if (!envResult) return failure(envResult.error());
    JNIEnv* env = envResult.value();
    if (empty()) return failure(std::string(texts::kEmptyHandle));
    detail::LocalFrame frame(env, static_cast<jint>(args.size()) + 16);
    auto constructor = detail::findConstructorCached(env, get(), args);
    if (!constructor) return failure(constructor.error());
    const std::optional<std::vector<jvalue>> jargs = toJni(env, args);
    if (!jargs) return failure(argumentFailure(env));
    jobject made = env->NewObjectA(get(), constructor.value(), jargs->data());
    if (auto thrown = detail::takeException(env)) return failure(std::move(*thrown));
    return Object::fromReference(made);
}

JavaResult<Class> findClass(std::string_view name) {
    auto envResult = detail::threadEnv();
    if (!envResult) return failure(envResult.error());
    JNIEnv* env = envResult.value();
    std::string jniName(name);
    for (char& ch : jniName)
        if (ch == '.') ch = '/';
    detail::LocalFrame frame(env);
    jclass found = env->FindClass(jniName.c_str());
    if (auto thrown = detail::takeException(env)) return failure(std::move(*thrown));
    return Class::fromReference(found, std::string(name));
}

const std::vector<Value>& noArguments() {
    static const std::vector<Value> none;
    return none;
}

JavaResult<Object> newObject(std::string_view className, const std::vector<Value>& args) {
    auto cls = findClass(className);
    if (!cls) return failure(cls.error());
    return cls.value().newInstance(args);
}

std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::Bool: return "bool";
    case Kind::Text: return "text";
    case Kind::Object: return "object";
    }
    return "?";
}

Value::Value(const char* v) {
    if (v) data_ = std::string(v);
}

Value::Value(Object v) {
    if (!v.empty()) data_ = std::move(v);
}

Value Value::text(const std::optional<std::string>& v) { return v ? Value(*v) : Value(); }

} // namespace engine::java
