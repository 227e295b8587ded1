#pragma once
// Base of the callback proxies: C++ objects that answer one of the SDK's Java listener
// interfaces. The SDK calls their methods by name on a thread of its own; Handle routes each
// call to the proxy's method of that name. Nothing a proxy does ever throws back into Java.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/java/proxy.h"
#include "engine/java/value.h"

namespace sdk {

class JavaCallbackProxy {
public:
    using Args = std::vector<engine::java::Value>;

    virtual ~JavaCallbackProxy() = default;
    // The Java interface this proxy answers.
    virtual std::string_view JavaInterface() const = 0;

    // One call from Java by method name. An unknown method or arguments of the wrong kinds are
    // logged as an error and dropped.
    void Handle(std::string_view method, const Args& args);

protected:
    // False for a method this proxy does not have.
    virtual bool Dispatch(std::string_view method, const Args& args) = 0;

    // Readers of Java arguments; absent (null) texts read as empty.
    static int IntArg(const Args& args, std::size_t i);
    static bool BoolArg(const Args& args, std::size_t i);
    static std::string TextArg(const Args& args, std::size_t i);
};

// A Java object of the proxy's interface that hands every call to the proxy, which it keeps
// alive for as long as Java holds the object.
engine::java::JavaResult<engine::java::Object> ToJavaObject(std::shared_ptr<JavaCallbackProxy> proxy);

// "True" or "False", as the proxies and the implementation write flags in their lines.
std::string_view BoolText(bool value);

} // namespace sdk
