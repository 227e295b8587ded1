#include "sdk/callbacks/java_callback_proxy.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {

void JavaCallbackProxy::Handle(std::string_view method, const Args& args) {
    try {
        if (!Dispatch(method, args))
            engine::log::error(std::string(texts::kProxyUnknownMethod) + std::string(JavaInterface()) + std::string(texts::kMemberSeparator) +
                               std::string(method));
    } catch (const std::exception& e) {
        engine::log::error(std::string(texts::kProxyCallFailed) + std::string(JavaInterface()) + std::string(texts::kMemberSeparator) +
                           std::string(method) + std::string(texts::kReasonSeparator) + e.what());
    }
}

namespace {
const engine::java::Value& At(const JavaCallbackProxy::Args& args, std::size_t i) {
    if (i >= args.size()) throw std::out_of_range(std::string(texts::kProxyMissingArgument) + std::to_string(i));
    return args[i];
}
} // namespace

int JavaCallbackProxy::IntArg(const Args& args, std::size_t i) { return At(args, i).asInt(); }
bool JavaCallbackProxy::BoolArg(const Args& args, std::size_t i) { return At(args, i).asBool(); }
std::string JavaCallbackProxy::TextArg(const Args& args, std::size_t i) {
    const auto& value = At(args, i);
    return value.isNull() ? std::string() : value.asText();
}

engine::java::JavaResult<engine::java::Object> ToJavaObject(std::shared_ptr<JavaCallbackProxy> proxy) {
    const std::string_view interfaceName = proxy->JavaInterface();
    return engine::java::createProxy(interfaceName, [proxy = std::move(proxy)](std::string_view method,
                                                                                 const std::vector<engine::java::Value>& args) {
        proxy->Handle(method, args);
    });
}

std::string_view BoolText(bool value) { return value ? texts::kTrue : texts::kFalse; }

} // namespace sdk
