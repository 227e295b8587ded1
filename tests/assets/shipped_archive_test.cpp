// The archive the build ships opens with the program's key and holds what the content build
// staged: assets/archive with the generated sounds and pictures.
#include "archive_packer.h"
#include "engine/assets/archive_key.h"
#include "engine/assets/asset_archive.h"
#include "engine/assets/resources.h"
#include "engine/assets/xor_cipher.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::assets;

TEST(ShippedArchive, OpensWithTheProgramKeyAndMatchesTheSourceFolder) {
    Resources::setResourcesRoot(HF_BUILT_RESOURCES_DIR);
    std::optional<std::vector<std::uint8_t>> bytes = Resources::loadBytes("archive.bytes");
    Resources::setResourcesRoot({});
    ASSERT_TRUE(bytes);
    xorCipher(*bytes, kArchiveKey);
    auto archive = AssetArchive::openFromMemory(std::move(*bytes), "archive.bytes");
    EXPECT_EQ(archive->paths(), hf::pack::listFiles(HF_ARCHIVE_SOURCE_DIR));
}

} // namespace
