// A machine without a JVM: starting the bridge fails with one clear error line, and every
// later call fails softly with that reason instead of crashing or retrying.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/java/builders.h"
#include "engine/java/object.h"
#include "engine/java/proxy.h"
#include "engine/java/vm.h"

namespace {

constexpr const char* kNowhere = "/nonexistent/hangfree/libjvm.so";

std::size_t errorLines(const engine::log::Capture& log) {
    std::size_t count = 0;
    for (const auto& line : log.lines()) count += line.level == engine::log::Level::Error;
    return count;
}

TEST(JavaWithoutVm, StartFailsWithOneClearLineAndEverythingFailsSoftly) {
    engine::log::Capture log;
    engine::java::VmOptions options;
    options.libjvmPaths = {kNowhere};
    auto started = engine::java::startVm(options);
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().find("no Java VM"), std::string::npos) << started.error();
    EXPECT_NE(started.error().find(kNowhere), std::string::npos) << started.error();
    EXPECT_FALSE(engine::java::vmRunning());
    ASSERT_EQ(errorLines(log), 1u);
    EXPECT_TRUE(log.contains(kNowhere, engine::log::Level::Error));

    // Every way in reports the same reason and logs nothing more.
    auto cls = engine::java::findClass("java.lang.String");
    ASSERT_FALSE(cls);
    EXPECT_EQ(cls.error(), started.error());
    EXPECT_FALSE(engine::java::newObject("java.util.HashMap"));
    EXPECT_FALSE(engine::java::newInteger(1));
    EXPECT_FALSE(engine::java::newString("x"));
    auto proxy = engine::java::createProxy("any.Listener", [](std::string_view, const std::vector<engine::java::Value>&) {});
    ASSERT_FALSE(proxy);
    EXPECT_EQ(proxy.error(), started.error());
    engine::java::Object empty;
    EXPECT_FALSE(empty.call<bool>("isReady"));
    EXPECT_FALSE(empty.call<engine::java::Text>("text"));
    EXPECT_FALSE(empty.toText());

    // The first start decided: nothing retries, even with a usable configuration.
    EXPECT_FALSE(engine::java::ensureVm());
    EXPECT_FALSE(engine::java::startVm(engine::java::VmOptions::fromEnvironment()));
    EXPECT_EQ(errorLines(log), 1u);
}

} // namespace
