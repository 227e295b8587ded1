#pragma once
// Tests through a real Java VM and the SDK stand-in: the VM starts once for the test program
// with the project's jar and the test driver's jar; each test starts from a fresh world, a
// fresh facade, an empty hub and a stand-in that answers at once on its own thread.
#include <string>
#include <vector>

#include "engine/java/object.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk_test {

// Starts the test program's VM; registered as a global environment.
class TestVm : public ::testing::Environment {
public:
    void SetUp() override;
};

// The stand-in's static controls.
namespace standin {
engine::java::Class Class();
void Reset();
// Forgets the record only; registered listeners stay.
void ClearCalls();
std::vector<std::string> Calls();
int CallCount(std::string_view method);
// The latest call of the method as the stand-in records it, e.g. showRewardAd("pos", -1); "" if none.
std::string LastCall(std::string_view method);
// Waits until every answer the stand-in has scheduled has been delivered.
bool AwaitIdle();
void SetDenyReward(bool on);
void SetFailToShow(bool on);
void SetShowFailCode(int code);
void SetThrowFrom(std::string_view method, bool on);
void WindowFocusChanged(bool hasFocus);
} // namespace standin

class JvmSdkTest : public SdkWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static sdk::NMXSDKManager& Manager() { return sdk::NMXSDKManager::Instance(); }
    // Initialises the SDK and delivers its answer.
    void InitAndSettle();
    // Waits for the stand-in's answers, then runs one frame.
    void SettleAndFrame();
};

} // namespace sdk_test
