#pragma once
// Remembers which method or constructor a call by name chose, so that reflection runs once
// per call shape instead of on every call. A shape is the class the call goes to, the name,
// static or not, the wanted result kind, the argument kinds and, for object arguments, their
// runtime classes: overload choice depends on all of these, so two calls that differ in any
// of them never share an entry. Entries hold global references to the classes, which keeps
// them loaded and the method ids valid. Safe to use from any thread.
#include <string_view>
#include <vector>

#include <jni.h>

#include "engine/java/method_lookup.h"
#include "engine/java/result.h"
#include "engine/java/value.h"

namespace engine::java::detail {

// As findMethod, through the cache: only successful look-ups are remembered.
JavaResult<FoundMethod> findMethodCached(JNIEnv* env, jclass owner, std::string_view name, bool isStatic,
                                         const std::vector<Value>& args, ResultKind wanted);
// As findConstructor, through the cache.
JavaResult<jmethodID> findConstructorCached(JNIEnv* env, jclass owner, const std::vector<Value>& args);

} // namespace engine::java::detail
