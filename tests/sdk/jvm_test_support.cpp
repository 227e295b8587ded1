#include "tests/sdk/jvm_test_support.h"

#include "engine/java/vm.h"
#include "engine/storage/prefs.h"
#include "sdk/common/static_other_config.h"
#include "sdk/util/sdk_texts.h"

namespace sdk_test {

void TestVm::SetUp() {
    engine::java::VmOptions options = engine::java::VmOptions::fromEnvironment();
    options.classPath = {HF_TEST_SDK_JAR, HF_TEST_SDK_DRIVER_JAR};
    auto started = engine::java::startVm(options);
    ASSERT_TRUE(started.ok()) << started.error();
}

void JvmSdkTest::SetUp() {
    SdkWorldTest::SetUp();
    standin::Reset();
    auto& prefs = engine::storage::Prefs::shared();
    for (auto key : {sdk::texts::kPrefLoginCount, sdk::texts::kPrefPassCount, sdk::texts::kPrefReviewShown})
        prefs.deleteKey(key);
    // These are static, so a level set by one test would otherwise reach the next.
    sdk::StaticOtherConfig::FirstReviewLevel = -1;
    sdk::StaticOtherConfig::LaterReviewLevel = -1;
}

void JvmSdkTest::TearDown() {
    EXPECT_TRUE(standin::AwaitIdle());
    standin::Reset();
    SdkWorldTest::TearDown();
}

void JvmSdkTest::InitAndSettle() {
    Manager().InitSDK([] {});
    SettleAndFrame();
}

void JvmSdkTest::SettleAndFrame() {
    ASSERT_TRUE(standin::AwaitIdle());
    Frame();
}

} // namespace sdk_test
