/*
 * Checks how files are found and read below the resources root. The root is static state in
 * Resources: the fixture points it at a new temporary folder before a test and clears it
 * afterwards, so no test inherits another's root. Loads that fail give an empty result and log an
 * error, which the tests read through a log capture.
 */
#include "engine/assets/resources.h"

#include "engine/core/log.h"
#include "fixtures.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::assets::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hf::test::writeFile(dir_.path() / "root/config/matter.json", std::string(R"({"isDebug": true})"));
        hf::test::writeFile(dir_.path() / "root/archive.bytes", hf::test::Bytes{0, 1, 2, 255});
        hf::test::writeFile(dir_.path() / "root/bad.json", std::string("{\"isDebug\": "));
        // Lies beside the root, not in it, so "../outside.txt" names a file that exists and its
        // refusal cannot be mistaken for a missing file.
        hf::test::writeFile(dir_.path() / "outside.txt", std::string("secret"));
        Resources::setResourcesRoot(root());
    }
    // Clears the static root, which ResourcesRoot below relies on when it expects the environment
    // to decide.
    void TearDown() override { Resources::setResourcesRoot({}); }
    std::filesystem::path root() const { return dir_.path() / "root"; }

    hf::test::TempDir dir_;
};

TEST_F(ResourcesTest, LoadsBytesAndJsonByRelativePath) {
    EXPECT_EQ(Resources::resourcesRoot(), root());
    // The 0 and 255 show that the bytes are read as binary, not as text.
    EXPECT_EQ(Resources::loadBytes("archive.bytes"), (hf::test::Bytes{0, 1, 2, 255}));
    EXPECT_EQ(Resources::loadJson("config/matter.json"), (nlohmann::json{{"isDebug", true}}));
    EXPECT_EQ(Resources::loadJson("./config/matter.json"), (nlohmann::json{{"isDebug", true}}));
}

TEST_F(ResourcesTest, BadJsonIsReportedWithTheFileName) {
    engine::log::Capture capture;
    EXPECT_FALSE(Resources::loadJson("bad.json"));
    // Exactly one line: the fault must not be logged again by a second layer.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains((root() / "bad.json").string(), engine::log::Level::Error));
    EXPECT_TRUE(capture.contains("not valid JSON"));
}

// Faults other than bad syntax give the same one line: a number too large for a double, and
// nesting deep enough to exhaust the stack of whatever walks the document next.
TEST_F(ResourcesTest, OverflowAndDeepNestingAreReportedLikeBadSyntax) {
    hf::test::writeFile(root() / "overflow.json", std::string(R"({"coin": 1e999})"));
    // 10000 arrays, one inside the other; the text is valid JSON, so only its depth can be the
    // reason to refuse it.
    hf::test::writeFile(root() / "deep.json", std::string(10000, '[') + std::string(10000, ']'));
    for (const char* file : {"overflow.json", "deep.json"}) {
        // A new capture for each file, so the count of one starts from zero.
        engine::log::Capture capture;
        EXPECT_FALSE(Resources::loadJson(file));
        ASSERT_EQ(capture.lines().size(), 1u) << file;
        EXPECT_TRUE(capture.contains((root() / file).string(), engine::log::Level::Error)) << file;
    }
}

TEST_F(ResourcesTest, MissingFileIsReportedWithTheFileName) {
    engine::log::Capture capture;
    EXPECT_FALSE(Resources::loadBytes("config/nope.json"));
    // The folder exists, as SetUp wrote config/matter.json, yet loading it fails and logs the
    // second of the two lines counted below.
    EXPECT_FALSE(Resources::loadBytes("config")); // a folder is not a resource
    EXPECT_TRUE(capture.contains((root() / "config/nope.json").string(), engine::log::Level::Error));
    EXPECT_EQ(capture.lines().size(), 2u);
}

class EscapingPath : public ResourcesTest, public ::testing::WithParamInterface<const char*> {};

// The path check and the load must agree, so that a caller who skips the check is still refused.
TEST_P(EscapingPath, IsRefused) {
    engine::log::Capture capture;
    EXPECT_FALSE(Resources::isInsideRoot(GetParam()));
    EXPECT_FALSE(Resources::loadBytes(GetParam()));
    EXPECT_TRUE(capture.contains("rejected path", engine::log::Level::Error));
}

// The last path resolves to archive.bytes inside the root, an existing file, and is refused all
// the same.
INSTANTIATE_TEST_SUITE_P(Cases, EscapingPath,
                         ::testing::Values("../outside.txt", "config/../../outside.txt", "..", "/etc/passwd", "",
                                           "config/../archive.bytes"));

TEST_F(ResourcesTest, PathWithANulByteIsRefused) {
    // The length is given because a view made from the literal alone would stop at the NUL and
    // name archive.bytes, which loads. 13 letters, the NUL and the x make 15.
    EXPECT_FALSE(Resources::loadBytes(std::string_view("archive.bytes\0x", 15)));
}

// Goes through the order of precedence: a root that was set, then the environment variable, then
// the default folder. It uses no fixture, so it clears the root and the variable itself.
TEST(ResourcesRoot, EnvironmentChoosesWhenNotSet) {
    ::setenv("HANGFREE_RESOURCES", "/opt/hangfree/res", 1);
    EXPECT_EQ(Resources::resourcesRoot(), std::filesystem::path("/opt/hangfree/res"));
    Resources::setResourcesRoot("/chosen");
    // The variable is still set here, so this shows that the chosen root wins over it.
    EXPECT_EQ(Resources::resourcesRoot(), std::filesystem::path("/chosen"));
    Resources::setResourcesRoot({});
    ::unsetenv("HANGFREE_RESOURCES");
    // This test program has no resources folder beside it.
    EXPECT_EQ(Resources::resourcesRoot(), std::filesystem::path("./resources"));
}

} // namespace
