// The no-JVM test program keeps its preferences in a temporary folder.
#include "tests/sdk/sdk_test_support.h"

namespace {
[[maybe_unused]] auto* const dataDirectory = ::testing::AddGlobalTestEnvironment(new sdk_test::TempDataDirectory);
} // namespace
