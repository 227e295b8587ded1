// C++ threads other than the one that started the VM call Java: each attaches itself.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/java/builders.h"
#include "engine/java/object.h"
#include "tests/java/test_vm.h"

namespace {

using engine::java::Text;

// Thread t adds t + 1 to its own slot 50 times, so sums[2] must be 150. Each thread writes only
// its own elements, and they are read after the join, so no lock is needed.
TEST(JavaThreads, OtherCppThreadsCallJavaAndShareHandles) {
    ASSERT_TRUE(hf_test::startTestVm());
    auto probe = engine::java::findClass("hangfree.probe.BridgeProbe");
    ASSERT_TRUE(probe) << probe.error();
    auto list = engine::java::newObject("java.util.concurrent.CopyOnWriteArrayList");
    ASSERT_TRUE(list) << list.error();

    constexpr int kThreads = 4;
    constexpr int kCallsEach = 50;
    std::vector<int> sums(kThreads, 0);
    std::vector<std::string> names(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by copy because the loop changes it while the thread runs; the rest is
        // captured by reference and outlives the join.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCallsEach; ++i) {
                // A failed call counts -1000, more than the other 49 calls can make up for (at
                // most 196).
                sums[t] += probe.value().callStatic<std::int32_t>("addInts", {t, 1}).valueOr(-1000);
            }
            // A handle made on the main thread, used here; one made here, used there.
            list.value().call("add", {"from " + std::to_string(t)});
            names[t] = probe.value().callStatic<Text>("currentThreadName").valueOr(Text{}).value_or("?");
        });
    }
    for (auto& thread : threads) thread.join();

    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(sums[t], (t + 1) * kCallsEach);
        EXPECT_FALSE(names[t].empty());
        EXPECT_NE(names[t], "main");
    }
    EXPECT_EQ(list.value().call<std::int32_t>("size").valueOr(0), kThreads);
}

// A JNI local reference ends when its thread detaches, so the text can be read after the join only
// if the handle is not tied to its creator.
TEST(JavaThreads, AHandleMadeOnAThreadOutlivesIt) {
    ASSERT_TRUE(hf_test::startTestVm());
    engine::java::Object made;
    std::thread([&] { made = engine::java::newString("made elsewhere").valueOr({}); }).join();
    EXPECT_EQ(made.toText().valueOr(Text{}), std::string("made elsewhere"));
}

} // namespace
