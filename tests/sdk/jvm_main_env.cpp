// The test program's environments: the Java VM and a temporary data directory.
#include "tests/sdk/jvm_test_support.h"

namespace {
[[maybe_unused]] auto* const dataDirectory = ::testing::AddGlobalTestEnvironment(new sdk_test::TempDataDirectory);
[[maybe_unused]] auto* const vm = ::testing::AddGlobalTestEnvironment(new sdk_test::TestVm);
} // namespace
