// The console without a window: it reaches every registered container when started, groups
// their options by category, and opens and closes with its key.
#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {

using engine::console::Console;

// A container with options in three groups, registered for the console by the macro below. It is a
// single instance, so what one test changes in it is still there in the next.
class Switches final : public engine::console::OptionsContainer {
public:
    static Switches& Instance() {
        static Switches instance;
        return instance;
    }
    bool on = false;
    int runs = 0;

private:
    // The order matters to the grouping test. Second is named before First, so sorting the
    // categories by name would give a different result, and the options of a group are not next to
    // each other.
    Switches() {
        addSwitch("Late", [this] { return on; }, [this](bool v) { on = v; }, "Second");
        addAction("Plain", [this] { ++runs; });
        addAction("Early", [this] { ++runs; }, "First");
        addAction("Later", [this] { ++runs; }, "Second");
        addAction("AlsoPlain", [this] { ++runs; });
    }
};
HF_CONSOLE_OPTIONS(Switches)

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { engine::world().reset(); }
    void TearDown() override { engine::world().reset(); }
};

TEST_F(ConsoleTest, ListsTheOptionsOfEveryContainerOnlyOnceStarted) {
    EXPECT_FALSE(Console::running());
    Console& console = Console::start();
    EXPECT_EQ(&Console::start(), &console) << "a second start gives the running console";
    EXPECT_EQ(Console::running(), &console);
    // Counts every container linked into the test program, so registering another one changes this
    // number.
    ASSERT_EQ(console.containers().size(), 1u);
    EXPECT_EQ(console.containers()[0], &Switches::Instance());

    const engine::console::Option* late = console.find("Late");
    ASSERT_TRUE(late);
    // The option keeps no value of its own; set and get go through the lambdas to the container's
    // field.
    late->set(true);
    EXPECT_TRUE(Switches::Instance().on);
    EXPECT_TRUE(late->get());
    EXPECT_FALSE(console.find("Missing"));

    // The console reference and the option pointer must not be used after this.
    engine::world().reset();
    EXPECT_FALSE(Console::running()) << "a world reset ends the console";
}

// Options without a category first, then each category where it first appears; inside a group
// the containers' order.
TEST_F(ConsoleTest, GroupsOptionsByCategory) {
    const auto groups = Console::start().groups();
    ASSERT_EQ(groups.size(), 3u);
    auto names = [](const engine::console::OptionGroup& g) {
        std::vector<std::string> out;
        for (const auto* o : g.options) out.push_back(o->name);
        return out;
    };
    EXPECT_EQ(groups[0].category, "");
    EXPECT_EQ(names(groups[0]), (std::vector<std::string>{"Plain", "AlsoPlain"}));
    EXPECT_EQ(groups[1].category, "Second");
    EXPECT_EQ(names(groups[1]), (std::vector<std::string>{"Late", "Later"}));
    EXPECT_EQ(groups[2].category, "First");
    EXPECT_EQ(names(groups[2]), (std::vector<std::string>{"Early"}));
}

TEST_F(ConsoleTest, ItsKeyOpensAndClosesIt) {
    Console& console = Console::start();
    EXPECT_FALSE(console.isOpen());
    // The injected press shows up in the next frame and lasts for that frame only, so the second
    // frame must not toggle again.
    engine::input().injectKeyDown(Console::kToggleKey);
    engine::world().runFrames(1);
    EXPECT_TRUE(console.isOpen());
    engine::world().runFrames(1);
    EXPECT_TRUE(console.isOpen()) << "it stays open until the key comes again";
    engine::input().injectKeyDown(Console::kToggleKey);
    engine::world().runFrames(1);
    EXPECT_FALSE(console.isOpen());
}

} // namespace
