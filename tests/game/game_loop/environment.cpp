/*
 * Registers the Java environment during static initialisation, before the tests run.
 */
#include "tests/game/game_loop/game_loop_fixture.h"

namespace {
// The variable exists to make the call happen; GoogleTest owns the environment and deletes it.
[[maybe_unused]] auto* const vm = ::testing::AddGlobalTestEnvironment(new loop_test::JavaEnvironment);
} // namespace
