#pragma once
// Java-interface proxies: a Java object implementing a listener interface whose every call
// reaches a C++ handler, on the calling Java thread, with the method's name and its
// arguments as boxed values (Integer, Long, Float, Double, Boolean and String arrive as
// their kinds, null as Null, anything else as an Object). The Java side hands the call on
// and returns once the handler has run; the handler's own exceptions are logged and never
// reach Java. The handler lives as long as the Java proxy object does: it is destroyed on
// a VM thread once the proxy has been collected (at once when no proxy could be made).
#include <functional>
#include <string_view>
#include <vector>

#include "engine/java/object.h"
#include "engine/java/result.h"

namespace engine::java {

using ProxyHandler = std::function<void(std::string_view method, const std::vector<Value>& args)>;

// A new proxy implementing the interface (dotted or binary name, e.g. "com.example.Listener").
JavaResult<Object> createProxy(std::string_view interfaceName, ProxyHandler handler);

} // namespace engine::java
