// For the whole test program: saves and preferences go to a temporary folder, and the Java VM
// is never found, so every SDK request fails softly with a log line naming its Java method.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/java/vm.h"
#include "engine/storage/data_directory.h"

namespace {

class ScreensEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-screens-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::storage::setDataDirectory(dir_);
        engine::java::VmOptions nowhere;
        nowhere.libjvmPaths = {"/nonexistent/hangfree-screens-tests/libjvm.so"};
        (void)engine::java::startVm(nowhere);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

private:
    std::filesystem::path dir_;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ScreensEnvironment);

} // namespace
