/*
 * Checks where stored files go by changing the process environment and asking for the data
 * directory each time. Scoped objects set the variables and put the old values back when a test
 * ends, so the cases do not affect one another. The directory set by code is also process-wide and
 * has no such guard, so the test that sets it clears it itself.
 */
#include "engine/storage/data_directory.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::storage::dataDirectory;
using engine::storage::setDataDirectory;

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// A null variable is unset, while "" is set but empty; the cases expect both to be passed over.
struct EnvCase {
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
};

class DataDirectoryFromEnvironment : public ::testing::TestWithParam<EnvCase> {};

TEST_P(DataDirectoryFromEnvironment, FollowsTheVariablesInOrder) {
    const EnvCase& c = GetParam();
    ScopedEnv dataDir("HANGFREE_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(dataDirectory(), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryFromEnvironment,
    ::testing::Values(EnvCase{"/data/hf", "/xdg", "/home/p", "/data/hf"},
                      EnvCase{nullptr, "/xdg", "/home/p", "/xdg/hangfree"},
                      EnvCase{"", "/xdg", "/home/p", "/xdg/hangfree"},
                      EnvCase{nullptr, nullptr, "/home/p", "/home/p/.local/share/hangfree"},
                      EnvCase{nullptr, "", "/home/p", "/home/p/.local/share/hangfree"}));

TEST(DataDirectory, WithNoVariableAtAllTheWorkingDirectoryIsUsedAndNamedOnce) {
    ScopedEnv dataDir("HANGFREE_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    engine::log::Capture capture;
    EXPECT_EQ(dataDirectory(), std::filesystem::path("hangfree"));
    // Asked twice on purpose: the answer stays the same, but the log must still hold a single
    // line.
    EXPECT_EQ(dataDirectory(), std::filesystem::path("hangfree"));
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::log::Level::Warning);
    EXPECT_NE(lines[0].text.find((std::filesystem::current_path() / "hangfree").string()), std::string::npos)
        << lines[0].text;
}

TEST(DataDirectory, OverrideWinsUntilCleared) {
    ScopedEnv dataDir("HANGFREE_DATA_DIR", "/data/hf");
    setDataDirectory("/tmp/chosen");
    EXPECT_EQ(dataDirectory(), std::filesystem::path("/tmp/chosen"));
    // An empty path clears the override. Left in place, it would hide the variables from tests
    // that run later in this process.
    setDataDirectory({});
    EXPECT_EQ(dataDirectory(), std::filesystem::path("/data/hf"));
}

} // namespace
