#pragma once
// Java value objects of the standard kinds: boxed numbers, strings, a hash map and an
// array list. Each is a new object owned by the caller.
#include <cstdint>
#include <string_view>

#include "engine/java/object.h"
#include "engine/java/result.h"

namespace engine::java {

JavaResult<Object> newInteger(std::int32_t value);
JavaResult<Object> newLong(std::int64_t value);
JavaResult<Object> newFloat(float value);
JavaResult<Object> newDouble(double value);
JavaResult<Object> newString(std::string_view value);
// java.util.HashMap; fill it with call("put", {key, value}).
JavaResult<Object> newHashMap();
// java.util.ArrayList; fill it with call("add", {item}).
JavaResult<Object> newArrayList();

} // namespace engine::java
