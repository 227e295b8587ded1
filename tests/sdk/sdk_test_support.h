#pragma once
// Shared by the SDK bridge's tests: a fresh world with a live dispatcher and an empty callback
// hub for each test, and a temporary data directory for the preference storage.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "sdk/dispatch/main_thread_dispatcher.h"

namespace sdk_test {

// Empties every slot of the callback hub and switches the SDK log back on.
void ResetSdkState();

class SdkWorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one headless frame.
    static void Frame();

    sdk::Loom* loom = nullptr;
};

// Points the preference storage at a temporary folder for the whole test program. Register it
// before any test touches the preferences.
class TempDataDirectory : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace sdk_test
