#pragma once
// Tests through a real Java VM and the SDK stand-in: the VM starts once for the test program
// with the project's jar and the test driver's jar; each test starts from a fresh world, a
// fresh facade, an empty hub and a stand-in that answers at once on its own thread.
#include <string>
#include <vector>

#include "engine/java/object.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "tests/sdk/sdk_test_support.h"
#include "tests/sdk/standin_controls.h"

namespace sdk_test {

// Starts the test program's VM; registered as a global environment.
class TestVm : public ::testing::Environment {
public:
    void SetUp() override;
};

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
