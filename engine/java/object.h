#pragma once
// Handles to Java objects and classes. Each holds a JNI global reference, released when
// the handle is dropped; handles can be copied (a new reference) and moved, and used on
// any thread. Methods are called by name: the bridge picks the public method whose name,
// parameter count and parameter kinds fit the arguments (see value.h), static or instance.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

#include "engine/java/result.h"

namespace engine::java {

class Value;

// An empty argument list. Value is not complete here, so the calls without arguments pass this
// instead of a default argument that would have to build a vector of it.
const std::vector<Value>& noArguments();

// A Java string result: empty when Java returned null.
using Text = std::optional<std::string>;

class Object {
public:
    Object() = default;
    // Takes a new global reference to ref (any live reference of the calling thread).
    static Object fromReference(jobject ref);

    Object(const Object& other);
    Object& operator=(const Object& other);
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;
    ~Object();

    jobject get() const { return ref_; }
    bool empty() const { return ref_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    void reset();

    // Calls the public instance method `method`. R is the result kind: void (any return type,
    // the value is dropped), bool, std::int32_t, Text or Object.
    template <class R = void>
    JavaResult<R> call(std::string_view method, const std::vector<Value>& args) const;
    template <class R = void>
    JavaResult<R> call(std::string_view method) const {
        return call<R>(method, noArguments());
    }

    // Object.toString() of the referenced object.
    JavaResult<Text> toText() const;
    // Fully qualified class name of the referenced object, e.g. "java.util.HashMap".
    JavaResult<std::string> className() const;

protected:
    jobject ref_ = nullptr;
};

class Class : public Object {
public:
    Class() = default;
    static Class fromReference(jclass ref, std::string name);

    jclass get() const { return static_cast<jclass>(ref_); }
    // The name it was looked up by.
    const std::string& name() const { return name_; }

    template <class R = void>
    JavaResult<R> callStatic(std::string_view method, const std::vector<Value>& args) const;
    template <class R = void>
    JavaResult<R> callStatic(std::string_view method) const {
        return callStatic<R>(method, noArguments());
    }
    // Calls the public constructor that fits the arguments.
    JavaResult<Object> newInstance(const std::vector<Value>& args) const;
    JavaResult<Object> newInstance() const { return newInstance(noArguments()); }

private:
    std::string name_;
};

// Finds a class by its name, in dotted ("java.util.HashMap") or slashed form.
JavaResult<Class> findClass(std::string_view name);
// Finds the class and calls its constructor that fits the arguments.
JavaResult<Object> newObject(std::string_view className, const std::vector<Value>& args);
inline JavaResult<Object> newObject(std::string_view className) { return newObject(className, noArguments()); }

template <class R>
JavaResult<R> Object::call(std::string_view, const std::vector<Value>&) const {
    static_assert(sizeof(R) == 0, "result kind must be void, bool, std::int32_t, Text or Object");
}
template <class R>
JavaResult<R> Class::callStatic(std::string_view, const std::vector<Value>&) const {
    static_assert(sizeof(R) == 0, "result kind must be void, bool, std::int32_t, Text or Object");
}

template <> JavaResult<void> Object::call<void>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<bool> Object::call<bool>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<std::int32_t> Object::call<std::int32_t>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<Text> Object::call<Text>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<Object> Object::call<Object>(std::string_view, const std::vector<Value>&) const;

template <> JavaResult<void> Class::callStatic<void>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<bool> Class::callStatic<bool>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<std::int32_t> Class::callStatic<std::int32_t>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<Text> Class::callStatic<Text>(std::string_view, const std::vector<Value>&) const;
template <> JavaResult<Object> Class::callStatic<Object>(std::string_view, const std::vector<Value>&) const;

} // namespace engine::java

// Value holds an Object, so it is defined after it; including either header gives both.
#include "engine/java/value.h"
