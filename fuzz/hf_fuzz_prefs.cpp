// The preferences file as the store reads it, then a write, which must keep the store usable.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/storage/prefs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (hf::fuzz::prepare(), true);
    (void)prepared;
    const std::filesystem::path file = hf::fuzz::dataDirectory() / "preferences.json";
    hf::fuzz::writeFile(file, data, size);
    engine::storage::Prefs prefs(file);
    const int count = prefs.getInt("loginCount");
    (void)prefs.getFloat("volume");
    (void)prefs.getString("channel");
    prefs.setInt("loginCount", count);
    for (const auto& entry : std::filesystem::directory_iterator(hf::fuzz::dataDirectory()))
        std::filesystem::remove(entry.path());
    return 0;
}
