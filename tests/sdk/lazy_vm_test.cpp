// The SDK set up while the Java VM is not running yet: the VM start and the SDK object's getter
// run on the start-up lane, and the requests made meanwhile reach the SDK after its set-up, in
// the order they were made. A program of its own: nothing may have started its VM before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/java/vm.h"
#include "sdk/native/nmx_native_interface_android.h"
#include "tests/sdk/jvm_test_support.h"

namespace {

TEST(SdkStartUp, RequestsMadeWhileTheVmStartsAreSentAfterTheSetUpInOrder) {
    ASSERT_FALSE(engine::java::vmRunning());
    sdk::NMXNativeInterfaceAndroid native;
    // Starting a VM takes tens of milliseconds; the constructor has not waited for it.
    EXPECT_FALSE(engine::java::vmRunning());

    native.Init({});
    native.LevelStart("3");
    const sdk::TextMap event{{"from", "start"}};
    native.onEvent("opened", &event);
    native.LevelEnd("3", sdk::StageResult{});
    // A request with a result waits for those before it.
    (void)native.isRewardAdReady();
    ASSERT_TRUE(engine::java::vmRunning());
    ASSERT_TRUE(native.HasSdkObject());

    const std::vector<std::string> calls = sdk_test::standin::Calls();
    std::vector<std::string> methods;
    for (const std::string& call : calls) methods.push_back(call.substr(0, call.find('(')));
    EXPECT_EQ(methods, (std::vector<std::string>{"SetBridgeSDKVersion", "SetBannerAdCallback",
                                                 "setInterstitalAdCallback", "SetRewardAdCallback",
                                                 "SetSDKCommonCallback", "init", "LevelStart", "onEvent",
                                                 "LevelEnd", "isRewardAdReady"}));
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[6], "LevelStart(\"3\")");
    EXPECT_NE(calls[7].find("from"), std::string::npos) << calls[7];
    sdk_test::standin::AwaitIdle();
}

} // namespace
