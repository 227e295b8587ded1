// Java-interface proxies: calls from a Java thread reach the C++ handler with the method's
// name and the arguments converted to boxed values.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/java/object.h"
#include "engine/java/proxy.h"
#include "tests/java/test_vm.h"

namespace {

using engine::java::Kind;
using engine::java::Object;
using engine::java::Text;
using engine::java::Value;

struct Received {
    std::string method;
    std::vector<Value> args;
    std::string javaThread;
};

class JavaProxy : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(hf_test::startTestVm()); }
    void SetUp() override {
        auto cls = engine::java::findClass("hangfree.probe.BridgeProbe");
        ASSERT_TRUE(cls) << cls.error();
        probe = cls.value();
    }

    // A handler that keeps every call and the name of the Java thread it came on, asked
    // back through the bridge from inside the handler.
    engine::java::ProxyHandler recorder() {
        return [this](std::string_view method, const std::vector<Value>& args) {
            auto thread = probe.callStatic<Text>("currentThreadName");
            std::lock_guard lock(mutex);
            received.push_back({std::string(method), args, thread ? thread.value().value_or("") : thread.error()});
        };
    }

    engine::java::Class probe;
    std::mutex mutex;
    std::vector<Received> received;
};

TEST_F(JavaProxy, ACallFromAJavaThreadReachesTheHandlerWithEveryKind) {
    auto proxy = engine::java::createProxy("hangfree.probe.ProbeListener", recorder());
    ASSERT_TRUE(proxy) << proxy.error();
    ASSERT_TRUE(probe.callStatic("callFromThread", {proxy.value(), "probe-caller"}));

    ASSERT_EQ(received.size(), 2u);
    const Received& first = received[0];
    EXPECT_EQ(first.method, "onEverything");
    EXPECT_EQ(first.javaThread, "probe-caller");
    ASSERT_EQ(first.args.size(), 8u);
    EXPECT_EQ(first.args[0].asInt(), 7);
    EXPECT_EQ(first.args[1].asLong(), 8);
    EXPECT_EQ(first.args[2].asFloat(), 1.5f);
    EXPECT_EQ(first.args[3].asDouble(), 2.5);
    EXPECT_TRUE(first.args[4].asBool());
    EXPECT_EQ(first.args[5].asText(), "text \xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(first.args[6].kind(), Kind::Null);
    ASSERT_EQ(first.args[7].kind(), Kind::Object);
    EXPECT_EQ(first.args[7].asObject().className().valueOr(""), "java.lang.StringBuilder");
    EXPECT_EQ(first.args[7].asObject().toText().valueOr(Text{}), std::string("sb"));

    EXPECT_EQ(received[1].method, "onNothing");
    EXPECT_TRUE(received[1].args.empty());
}

TEST_F(JavaProxy, AProxyIsAnObjectOfItsInterface) {
    auto proxy = engine::java::createProxy("hangfree.probe.ProbeListener", recorder());
    ASSERT_TRUE(proxy) << proxy.error();
    // The interface's own methods reach the handler, Object's do not.
    EXPECT_TRUE(probe.callStatic<bool>("proxyEqualsItself", {proxy.value()}).valueOr(false));
    auto text = probe.callStatic<Text>("proxyText", {proxy.value()});
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(text.value()->rfind("hangfree.probe.ProbeListener@", 0), 0u) << *text.value();
    EXPECT_TRUE(received.empty());

    // Calls from C++ through the bridge reach the handler too, on this thread.
    ASSERT_TRUE(proxy.value().call("onNothing"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "onNothing");
}

TEST_F(JavaProxy, AThrowingHandlerIsLoggedAndJavaCarriesOn) {
    engine::log::Capture log;
    auto proxy = engine::java::createProxy("hangfree.probe.ProbeListener",
                                           [](std::string_view, const std::vector<Value>&) {
                                               throw std::runtime_error("handler failure");
                                           });
    ASSERT_TRUE(proxy) << proxy.error();
    EXPECT_TRUE(probe.callStatic("callFromThread", {proxy.value(), "probe-throw"}));
    EXPECT_TRUE(log.contains("handler failure", engine::log::Level::Error));
    EXPECT_TRUE(log.contains("onEverything", engine::log::Level::Error));
    EXPECT_TRUE(log.contains("onNothing", engine::log::Level::Error));
}

// A handler that holds a token, so a test can see when the bridge has released it.
engine::java::ProxyHandler tokenHandler(std::weak_ptr<int>& watch) {
    auto token = std::make_shared<int>(0);
    watch = token;
    return [token](std::string_view, const std::vector<Value>&) { ++*token; };
}

TEST_F(JavaProxy, TheHandlerIsReleasedOnceTheProxyIsGone) {
    std::weak_ptr<int> watch;
    {
        auto proxy = engine::java::createProxy("hangfree.probe.ProbeListener", tokenHandler(watch));
        ASSERT_TRUE(proxy) << proxy.error();
        ASSERT_TRUE(proxy.value().call("onNothing"));
        EXPECT_EQ(*watch.lock(), 1);
    }
    auto system = engine::java::findClass("java.lang.System");
    auto thread = engine::java::findClass("java.lang.Thread");
    ASSERT_TRUE(system && thread);
    // Collection and the cleaner run in the VM's own time; wait for them, within a bound.
    for (int i = 0; i < 500 && !watch.expired(); ++i) {
        ASSERT_TRUE(system.value().callStatic("gc"));
        ASSERT_TRUE(thread.value().callStatic("sleep", {std::int64_t{10}}));
    }
    EXPECT_TRUE(watch.expired());
}

TEST_F(JavaProxy, AnUnknownOrNonInterfaceNameIsAFailure) {
    std::weak_ptr<int> watch;
    auto failed = engine::java::createProxy("hangfree.probe.NoSuchListener", tokenHandler(watch));
    ASSERT_FALSE(failed);
    // A proxy that could not be made releases its handler at once.
    EXPECT_TRUE(watch.expired());

    auto missing = engine::java::createProxy("hangfree.probe.NoSuchListener", recorder());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("ClassNotFoundException"), std::string::npos) << missing.error();

    auto notInterface = engine::java::createProxy("hangfree.probe.BridgeProbe", recorder());
    ASSERT_FALSE(notInterface);
    EXPECT_NE(notInterface.error().find("is not an interface"), std::string::npos) << notInterface.error();
}

} // namespace
