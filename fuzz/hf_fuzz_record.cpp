// The player record as the game reads it at start: from its file, through the save store.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/storage/save_store.h"
#include "fuzz_support.h"
#include "game/data/user_data.h"
#include "game/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (hf::fuzz::prepare(), true);
    (void)prepared;
    const std::filesystem::path file = hf::fuzz::dataDirectory() / (std::string(game::texts::kSaveKey) + ".json");
    hf::fuzz::writeFile(file, data, size);
    if (auto record = engine::storage::SaveStore::load<game::UserData>(game::texts::kSaveKey))
        engine::storage::SaveStore::save(game::texts::kSaveKey, *record); // what start-up does next
    // An unreadable record was moved aside; keep the folder from filling up.
    for (const auto& entry : std::filesystem::directory_iterator(hf::fuzz::dataDirectory()))
        std::filesystem::remove(entry.path());
    return 0;
}
