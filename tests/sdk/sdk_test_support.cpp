/*
 * Puts the SDK's process-wide state back to a known start around each test: the world is reset
 * first, then the callback hub and log switch, and only then is the dispatcher created.
 */
#include "tests/sdk/sdk_test_support.h"

#include <cstdlib>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/data_directory.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/common/static_other_config.h"

namespace sdk_test {

void ResetSdkState() {
    sdk::NMXSDKCallback::ClearAll();
    sdk::StaticOtherConfig::LogEnabled = true;
}

void SdkWorldTest::SetUp() {
    engine::world().reset();
    ResetSdkState();
    loom = &engine::world().createObject("Loom").addComponent<sdk::Loom>();
}

void SdkWorldTest::TearDown() {
    engine::world().reset();
    ResetSdkState();
}

void SdkWorldTest::Frame() { engine::world().runFrames(1); }

void TempDataDirectory::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hf-sdk-test-XXXXXX").string();
    // mkdtemp creates the folder and fills in the X's inside pattern, so path_ can only be taken
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
    engine::storage::setDataDirectory(path_);
}

void TempDataDirectory::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace sdk_test
