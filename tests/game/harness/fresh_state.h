#pragma once
// The one reset of the process-wide state that the game's tests touch. Every fixture of the
// game's tests starts and ends with it, so a new piece of global state is reset in one place.
#include <cstdint>
#include <filesystem>

namespace hf::test {

// Where a fresh start points the process; empty paths point nowhere.
struct FreshStart {
    std::filesystem::path dataDirectory{};
    std::filesystem::path resourcesRoot{};
    std::uint32_t seed = 1;
};

// An empty world, no hub, no terms, no layer names, the given random seed, data directory and
// resources root, and the SDK's state (every parked callback, the log switch) as at start-up.
void resetGlobalState(const FreshStart& start = {});

} // namespace hf::test
