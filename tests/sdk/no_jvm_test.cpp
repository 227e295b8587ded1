// With no Java VM at all, the SDK is initialised and every request returns normally: each Java
// call becomes an error line and the request's default, and the init callback never runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/java/vm.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "sdk/native/nmx_native_interface_android.h"
#include "sdk/util/sdk_texts.h"
#include "tests/sdk/sdk_test_support.h"

namespace {

using namespace sdk;

long ErrorLines(const engine::log::Capture& log) {
    auto lines = log.lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const engine::log::Line& l) { return l.level == engine::log::Level::Error; });
}

class NoJvmTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::java::VmOptions nowhere;
        nowhere.libjvmPaths = {"/nonexistent/hangfree/libjvm.so"};
        ASSERT_FALSE(engine::java::startVm(nowhere).ok());
    }
};

TEST_F(NoJvmTest, InitAndEveryRequestReturnNormallyWithErrorLinesAndTheInitCallbackNeverRuns) {
    engine::world().reset();
    engine::log::Capture log;
    // Before the SDK is initialised there is no dispatcher, and a thread other than the main
    // one does not make one: its post is dropped with an error line.
    bool dropped = true;
    std::thread early([&] { Loom::QueueOnMainThread([&](const std::any&) { dropped = false; }, {}); });
    early.join();
    EXPECT_TRUE(log.contains(texts::kLoomNoDispatcher, engine::log::Level::Error));
    EXPECT_EQ(engine::world().find(std::string(texts::kLoomObjectName)), nullptr);

    // The game initialises the SDK while its scene is being built.
    int initRuns = 0;
    bool answered = false;
    {
        engine::ConstructionScope building;
        NMXSDKManager::Instance().InitSDK([&] { ++initRuns; });
        ASSERT_NE(Loom::Current(), nullptr); // the dispatcher was made on the main thread
        // An answer from another thread already finds it.
        std::thread answer([&] { Loom::QueueOnMainThread([&](const std::any&) { answered = true; }, {}); });
        answer.join();
    }
    auto& manager = NMXSDKManager::Instance();
    // Requests made while the SDK starts are sent (here: fail, with their error line) on its
    // start-up lane: wait for it before counting lines.
    const auto sent = [] {
        if (auto* android = dynamic_cast<NMXNativeInterfaceAndroid*>(&NMXNativeInterface::Instance()))
            android->WaitForStartUp();
    };
    sent();
    engine::world().runFrames(1);
    EXPECT_TRUE(answered);
    EXPECT_NE(engine::world().find(std::string(texts::kLoomObjectName)), nullptr);
    EXPECT_TRUE(log.contains(texts::native::kNoSdkObject, engine::log::Level::Error));
    EXPECT_EQ(manager.mLoginCount(), 1);
    engine::world().runFrames(10);
    EXPECT_EQ(initRuns, 0);

    // Each of these makes exactly one Java call.
    const std::vector<std::pair<std::string, std::function<void()>>> singleCalls{
        {"ShowBanner", [&] { manager.ShowBanner(NMXBannerAlign::BannerCenterBottomAlign); }},
        {"HideBanner", [&] { manager.HideBanner(); }},
        {"ShowInterstitialAd", [&] { manager.ShowInterstitialAd(NMXIVAdPositionName::IV_Success, [] {}, IVADType::IV1); }},
        {"RemoveNative", [&] { manager.RemoveNative(); }},
        {"LogEvent", [&] { manager.LogEvent("win", "level", "1"); }},
        {"LogEvent map", [&] { manager.LogEvent("win", TextMap{{"a", "b"}}); }},
        {"LevelStart", [&] { manager.LevelStart(1); }},
        {"LevelEnd", [&] { EXPECT_TRUE(manager.LevelEnd(1, StageResult::StageSucc)); }},
        {"Shake", [&] { manager.Shake(1, 1.0f); }},
        {"OpenPolicyPop", [&] { manager.OpenPolicyPop(); }},
        {"IsReadyRewardAd", [&] { EXPECT_FALSE(manager.IsReadyRewardAd()); }},
        {"IsReadyInterstitialAd", [&] { EXPECT_FALSE(manager.IsReadyInterstitialAd()); }},
        {"GetConfigInt", [&] { EXPECT_EQ(manager.GetConfigInt(NMXParamKey::RemoveAdsShowCount), 0); }},
        {"GetConfigStr", [&] { EXPECT_FALSE(manager.GetConfigStr("LevelList").has_value()); }},
        {"GetConfigBool", [&] { EXPECT_FALSE(manager.GetConfigBool("HasBlock")); }},
        {"SetFunctionSwitchListener", [&] { manager.SetFunctionSwitchListener({FunctionType::Function_IA}, {}); }},
        {"SetNMXCommonCallback", [&] { manager.SetNMXCommonCallback({}); }},
        {"Toast", [&] { manager.Toast("hello"); }},
    };
    for (const auto& [name, request] : singleCalls) {
        sent();
        log.clear();
        EXPECT_NO_THROW(request()) << name;
        sent();
        EXPECT_EQ(ErrorLines(log), 1) << name;
    }

    sent();
    log.clear();
    std::vector<bool> rewards;
    manager.ShowRewardAd(NMXRVPositionName::RV_GetDoubleCoin, [&](bool r) { rewards.push_back(r); }, [] {}, false);
    sent();
    EXPECT_EQ(ErrorLines(log), 2); // the toast switch and the request
    EXPECT_EQ(manager.GetChannel(), AppChannel::None);
    EXPECT_FALSE(manager.IsIAPEnabled());
    engine::world().runFrames(10);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(initRuns, 0);
    EXPECT_EQ(manager.mPassCount(), 1);
    EXPECT_TRUE(dropped);
    engine::world().reset();
}

} // namespace
