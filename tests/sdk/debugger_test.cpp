// The SDK's debug log and its switches.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "sdk/common/static_other_config.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace {

using engine::log::Level;
using sdk::NMXDebugger;

class DebuggerTest : public ::testing::Test {
protected:
    // Both switches are static, so they are turned on again for whichever test runs next.
    void TearDown() override {
        sdk::StaticOtherConfig::LogEnabled = true;
        NMXDebugger::SetEngineLogger(true);
    }
    // As a member it starts before the test body and is new for each test, so the line counts
    // below start from zero.
    engine::log::Capture log;
};

TEST_F(DebuggerTest, DebugAndWarningLinesFollowTheSwitchErrorsAlwaysCarryThePrefix) {
    NMXDebugger::LogDebug("debug on");
    NMXDebugger::LogWarning("warning on");
    sdk::StaticOtherConfig::LogEnabled = false;
    NMXDebugger::LogDebug("debug off");
    NMXDebugger::LogWarning("warning off");
    NMXDebugger::LogError("broken");
    NMXDebugger::LogError("");

    const auto lines = log.lines();
    // Six calls leave four lines: the debug and warning lines sent with the switch off are
    // dropped, while both errors pass. An empty error message still gives a line holding just the
    // prefix.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "debug on");
    EXPECT_EQ(lines[0].level, Level::Info);
    EXPECT_EQ(lines[1].text, "warning on");
    EXPECT_EQ(lines[1].level, Level::Warning);
    EXPECT_EQ(lines[2].text, std::string(sdk::texts::kErrorPrefix) + "broken");
    EXPECT_EQ(lines[2].level, Level::Error);
    EXPECT_EQ(lines[3].text, std::string(sdk::texts::kErrorPrefix));
}

TEST_F(DebuggerTest, EngineLoggerSwitchSilencesEveryLineUntilSetAgain) {
    NMXDebugger::SetEngineLogger(false);
    NMXDebugger::LogError("hidden error");
    // This line bypasses NMXDebugger and must vanish too, since the switch acts on the engine's
    // log itself. Hidden lines are not kept for later: only "shown" arrives.
    engine::log::error("hidden engine line");
    NMXDebugger::SetEngineLogger(true);
    NMXDebugger::LogError("shown");
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, std::string(sdk::texts::kErrorPrefix) + "shown");
}

} // namespace
