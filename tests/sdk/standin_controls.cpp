#include "tests/sdk/standin_controls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "engine/java/value.h"
#include "engine/java/vm.h"
#include "sdk/java/java_names.h"

namespace sdk_test::standin {

namespace names = sdk::java_names;
using engine::java::Value;

// A failed lookup gives a default Class, so callers go on and their own calls are checked in turn.
engine::java::Class Class() {
    auto found = engine::java::findClass(names::kStandInClass);
    EXPECT_TRUE(found.ok()) << found.error();
    return found.ok() ? found.value() : engine::java::Class();
}

void Reset(Reward reward) {
    auto cls = Class();
    EXPECT_TRUE(cls.callStatic(names::kStandInReset).ok());
    // The delays are set after the reset, which forgets earlier settings and would undo them.
    EXPECT_TRUE(cls.callStatic(names::kStandInSetAnswerDelayMillis, {Value(std::int64_t{0})}).ok());
    if (reward == Reward::AtOnce) {
        EXPECT_TRUE(cls.callStatic(names::kStandInSetRewardDelayMillis, {Value(std::int64_t{0})}).ok());
    }
}

void ClearCalls() { EXPECT_TRUE(Class().callStatic(names::kStandInClearCalls).ok()); }

std::vector<std::string> Calls() {
    auto calls = Class().callStatic<engine::java::Text>(names::kStandInCalls);
    EXPECT_TRUE(calls.ok()) << calls.error();
    std::vector<std::string> lines;
    // A null text counts as no calls. Splitting "a\nb\n" gives two lines, since getline adds no
    // empty one after the last break.
    std::istringstream in(calls.ok() ? calls.value().value_or("") : "");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int CallCount(std::string_view method) {
    auto count = Class().callStatic<std::int32_t>(names::kStandInCallCount, {Value(method)});
    EXPECT_TRUE(count.ok()) << count.error();
    // A failed call gives -1, which cannot be taken for a method that was called 0 times.
    return count.valueOr(-1);
}

std::string LastCall(std::string_view method) {
    auto call = Class().callStatic<engine::java::Text>(names::kStandInLastCall, {Value(method)});
    EXPECT_TRUE(call.ok()) << call.error();
    return call.ok() ? call.value().value_or("") : "";
}

bool AwaitIdle() {
    auto idle = Class().callStatic<bool>(names::kStandInAwaitIdle, {Value(std::int64_t{20000})});
    return idle.ok() && idle.value();
}

void SetDenyReward(bool on) { EXPECT_TRUE(Class().callStatic(names::kStandInSetDenyReward, {Value(on)}).ok()); }
void SetFailToShow(bool on) { EXPECT_TRUE(Class().callStatic(names::kStandInSetFailToShow, {Value(on)}).ok()); }
void SetShowFailCode(int code) {
    EXPECT_TRUE(Class().callStatic(names::kStandInSetShowFailCode, {Value(std::int32_t(code))}).ok());
}
void SetThrowFrom(std::string_view method, bool on) {
    EXPECT_TRUE(Class().callStatic(names::kStandInSetThrowFrom, {Value(method), Value(on)}).ok());
}
void WindowFocusChanged(bool hasFocus) {
    EXPECT_TRUE(Class().callStatic(names::kStandInWindowFocusChanged, {Value(hasFocus)}).ok());
}

} // namespace sdk_test::standin
