#pragma once
// Chooses the Java method or constructor that a call by name means, through reflection:
// among the class's public methods (Class.getMethods, so inherited ones too) those with
// the name, the static-ness, the parameter count and parameter types that take the
// arguments' kinds, the most specific one.
#include <string_view>
#include <vector>

#include <jni.h>

#include "engine/java/result.h"
#include "engine/java/value.h"

namespace engine::java::detail {

// What the caller wants back; the method's return type must fit it.
enum class ResultKind { None, Bool, Int, Text, Object };

// The Java type a method returns, as far as calling it is concerned.
enum class ReturnType { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Reference };

struct FoundMethod {
    jmethodID id;
    ReturnType returns;
};

JavaResult<FoundMethod> findMethod(JNIEnv* env, jclass owner, std::string_view name, bool isStatic,
                                   const std::vector<Value>& args, ResultKind wanted);
JavaResult<jmethodID> findConstructor(JNIEnv* env, jclass owner, const std::vector<Value>& args);

} // namespace engine::java::detail
