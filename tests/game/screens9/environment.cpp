/*
 * Registers an environment with GoogleTest before main, for the whole run.
 */
#include "tests/game/screens9/game_loop_fixture.h"

namespace {
[[maybe_unused]] auto* const vm = ::testing::AddGlobalTestEnvironment(new loop_test::JavaEnvironment);
} // namespace
