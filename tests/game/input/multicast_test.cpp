// Multicast callbacks: handlers come and go one by one, by the id they were given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/multicast.h"

namespace {

// Two tests pin how handlers leave a callback list: by id between invokes, and by one handler
// removing another while an invoke is running. Handlers record their runs in a list or a counter,
// which the checks read back together with size().
TEST(Multicast, RemovesExactlyTheHandlerOfAnIdAndKeepsTheOrderOfTheRest) {
    game::Multicast<int> callback;
    std::vector<std::string> calls;
    const auto a = callback.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const auto b = callback.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    callback.add([&](int v) { calls.push_back("c" + std::to_string(v)); });

    EXPECT_TRUE(callback.remove(b));
    EXPECT_FALSE(callback.remove(b)); // already gone
    callback.invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));

    EXPECT_TRUE(callback.remove(a));
    EXPECT_EQ(callback.size(), 1u);
}

TEST(Multicast, AHandlerThatRemovesAnotherDuringInvokeChangesOnlyTheNextInvoke) {
    game::Multicast<> callback;
    int second = 0;
    game::Multicast<>::Id secondId = 0;
    // Captures secondId by reference, because the real id exists only after the next add. By the
    // time invoke runs, it holds that id.
    callback.add([&] { callback.remove(secondId); });
    secondId = callback.add([&] { ++second; });

    callback.invoke();
    callback.invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(callback.size(), 1u);
}

} // namespace
