// The asset archive as the game opens it: the enciphered bytes of archive.bytes, deciphered,
// opened, and every entry loaded as the kind its extension names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_archive.h"
#include "engine/assets/text_asset.h"
#include "fuzz_support.h"
#include "game/data/archive_cipher.h"

namespace {

// The length test comes first: for a text shorter than the suffix the subtraction would wrap
// round.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static's initialiser runs once, so prepare() is called for the first input and skipped for
    // the rest.
    static const bool prepared = (hf::fuzz::prepare(), true);
    (void)prepared;
    // The cipher works in place and the fuzzer's input is const, hence the copy.
    std::vector<std::uint8_t> bytes(data, data + size);
    game::Encypt::DealData(bytes);
    std::unique_ptr<engine::assets::AssetArchive> archive;
    try {
        archive = engine::assets::AssetArchive::openFromMemory(std::move(bytes), "fuzz/archive.bytes");
    } catch (const engine::assets::ArchiveError&) {
        // Refusing a malformed archive is an expected outcome. Any other exception type leaves
        // this function and counts as a finding.
        return 0;
    }
    using engine::assets::AssetKind;
    // Entries are loaded outside the try block, so an exception thrown by a load is a finding too.
    for (const std::string& path : archive->paths()) {
        if (endsWith(path, ".json")) archive->load(path, AssetKind::Template);
        else if (endsWith(path, ".wav")) archive->load(path, AssetKind::Audio);
        else if (endsWith(path, ".png")) archive->load(path, AssetKind::Sprite);
        else if (endsWith(path, ".obj")) archive->load(path, AssetKind::Mesh);
        else archive->load(path, AssetKind::Text);
    }
    return 0;
}
