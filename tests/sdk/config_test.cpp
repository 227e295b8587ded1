// The SDK's configuration loaders: the properties syntax, the file chosen by channel, the
// property-list readers (XML and binary), the key match into the configuration slots, and the
// blocking read of a data-directory file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/storage/data_directory.h"
#include "sdk/config/config_keys.h"
#include "sdk/config/nmx_file_tools.h"
#include "sdk/config/nmx_load_config.h"
#include "sdk/config/nmx_load_plist_config.h"
#include "sdk/config/nmx_load_properties_config.h"
#include "sdk/config/nmx_properties.h"
#include "sdk/config/plist_pairs.h"
#include "sdk/common/static_other_config.h"
#include "sdk/util/sdk_texts.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace sdk;
namespace fs = std::filesystem;
// The text that stands in when there is no value: slots after a reset, a properties line without
// an equals sign, a key that is not found and a failed file read. It is held as a std::string so
// that it fits the expected tables and compares directly.
const std::string kDefault(texts::kSharedDefaultText);

// The slots, the log switch and both root directories are static state shared by the whole
// process. The fixture therefore sets what a test relies on beforehand and clears it afterwards,
// so tests can run in any order.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::storage::setDataDirectory(data.path());
        StaticStringsKey::Reset();
        // Several tests look for Info lines, and the SDK drops its debug lines while this switch
        // is off.
        StaticOtherConfig::LogEnabled = true;
    }
    void TearDown() override {
        // This runs before the member "data" is destroyed, so the setting never outlives the
        // directory it names.
        engine::storage::setDataDirectory({});
        // Only the packaged-resource test sets this root. Clearing it here also covers a run where
        // an assertion ends that test early.
        engine::assets::Resources::setResourcesRoot({});
        StaticStringsKey::Reset();
    }

    // Replaces the file and creates its parent directories. Binary mode keeps CR LF and
    // property-list bytes as given, and the temporary stream closes at the end of its statement,
    // so a caller can read the file at once. Empty contents still create a file.
    static void Write(const fs::path& file, std::string_view contents) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    // Builds the path from the loader's own directory and file name, so the tests stay valid if
    // either changes.
    void WriteProperties(AppChannel channel, std::string_view contents) const {
        Write(NMXLoadPropertiesConfig::ConfigDir() + NMXLoadPropertiesConfig::FileNameFor(channel), contents);
    }

    // GoogleTest builds a new fixture object for each test, so each test starts with its own
    // directory.
    hf::test::TempDir data;
};

// ------------------------------------------------------------------ the properties syntax

TEST(NMXPropertiesParse, FollowsTheLineRules) {
    struct Case {
        const char* name;
        std::string text;
        PropertiesTable expected;
    };
    // Tables are compared whole, so an extra key fails a case just as a missing one does. In the
    // byte-order-mark case the literal is split in two because "f" is a hex digit and would
    // otherwise be taken into the \xBF escape.
    const std::vector<Case> cases{
        {"spaces around key, equals sign and value", "  channel   =  GW002  \n", {{"channel", "GW002"}}},
        {"two equals signs drop the line", "a=b=c\nkept=1", {{"kept", "1"}}},
        {"a single word is a key with the shared default text", "  lonely \t", {{"lonely", kDefault}}},
        {"only blank lines", "\n   \n\t\r\n\r\n", {}},
        {"CR LF like LF", "a = 1\r\nb=2\r\nc\r\n", {{"a", "1"}, {"b", "2"}, {"c", kDefault}}},
        {"a later key wins", "k=1\nk=2\n", {{"k", "2"}}},
        {"no comments", "# note = x\n!bang", {{"# note", "x"}, {"!bang", kDefault}}},
        {"an empty key is a key", "= value", {{"", "value"}}},
        {"an empty value", "key =", {{"key", ""}}},
        {"no line end at the end", "x=y", {{"x", "y"}}},
        {"a byte-order mark is not part of the first key", "\xEF\xBB\xBF" "first=1", {{"first", "1"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(NMXProperties::Parse(c.text), c.expected) << c.name;
}

// None means the file could not be read, which differs from the empty table that Parse returns for
// blank lines.
TEST_F(ConfigTest, LoadReadsAFileAndAnswersNoneWhenItCannot) {
    Write(data.path() / "p.properties", "one=1\ntwo = 2\n");
    EXPECT_EQ(NMXProperties::Load(data.path() / "p.properties"), (PropertiesTable{{"one", "1"}, {"two", "2"}}));
    EXPECT_EQ(NMXProperties::Load(data.path() / "missing.properties"), std::nullopt);
    EXPECT_EQ(NMXProperties::Load(data.path()), std::nullopt); // a directory

    engine::log::Capture log;
    // One byte over the limit. The contents would parse as a single long key, so the refusal comes
    // from the size and not from the syntax.
    Write(data.path() / "huge.properties", std::string(texts::config::kMaxFileBytes + 1, 'x'));
    EXPECT_EQ(NMXProperties::Load(data.path() / "huge.properties"), std::nullopt);
    EXPECT_TRUE(log.contains("huge.properties", engine::log::Level::Error));
}

// ------------------------------------------------------------------ the properties file by channel

TEST_F(ConfigTest, GooglePlayHasAFileOfItsOwnAndEveryOtherChannelSharesOne) {
    // If the names were equal, the second write below would replace the first file and the two
    // channels could not be told apart.
    EXPECT_NE(NMXLoadPropertiesConfig::FileNameFor(AppChannel::GooglePlay),
              NMXLoadPropertiesConfig::FileNameFor(AppChannel::GW002));
    WriteProperties(AppChannel::GooglePlay, "channel=google\n");
    WriteProperties(AppChannel::GW002, "channel=shared\n");

    const std::vector<ConfigPair> google{{"channel", std::string("google")}};
    const std::vector<ConfigPair> shared{{"channel", std::string("shared")}};
    EXPECT_EQ(NMXLoadPropertiesConfig::GetNimbraConfig(AppChannel::GooglePlay), google);
    for (AppChannel other : {AppChannel::None, AppChannel::GW002, AppChannel::AndroidRoot, AppChannel::AppStore_GB})
        EXPECT_EQ(NMXLoadPropertiesConfig::GetNimbraConfig(other), shared);
    // Called without a channel, the parser reads the shared file, and it fills the slots as well
    // as returning the pairs.
    EXPECT_EQ(NMXLoadConfig::ParseAndroidConfig(), shared);
    EXPECT_EQ(StaticStringsKey::Channel, "shared");
}

// The order in the file is lost: zeta, alpha, mid comes back as alpha, mid, zeta. This matters
// when two keys fill the same slot, because the later pair wins.
TEST_F(ConfigTest, PairsComeInTheTablesKeyOrder) {
    WriteProperties(AppChannel::GW002, "zeta=3\nalpha=1\nmid=2\n");
    const std::vector<ConfigPair> expected{
        {"alpha", std::string("1")}, {"mid", std::string("2")}, {"zeta", std::string("3")}};
    EXPECT_EQ(NMXLoadPropertiesConfig::GetNimbraConfig(AppChannel::GW002), expected);
}

TEST_F(ConfigTest, AMissingOrEmptyFileGivesNoPairsADebugLineAndLeavesTheSlots) {
    StaticStringsKey::AppName = "before";
    // The null entry means no file is written, and it must come first because the file from the
    // second pass stays in place. The cast gives both entries one type, which the braced list
    // needs.
    for (const char* contents : {static_cast<const char*>(nullptr), "\n \r\n"}) {
        if (contents) WriteProperties(AppChannel::GW002, contents);
        // A new capture for each pass, so the second pass cannot succeed on a line logged by the
        // first.
        engine::log::Capture log;
        EXPECT_TRUE(NMXLoadConfig::ParseAndroidConfig(AppChannel::GW002).empty());
        EXPECT_TRUE(log.contains(texts::config::kNothingIn, engine::log::Level::Info));
        EXPECT_EQ(StaticStringsKey::AppName, "before");
    }
}

// ------------------------------------------------------------------ the key match

TEST_F(ConfigTest, KnownKeysFillTheirSlotsWithoutRegardToCaseAndLogEachOne) {
    engine::log::Capture log;
    // Values that are not text are turned into text for their slots: the integer 12 becomes "12"
    // and true becomes "True", with a capital letter.
    NMXLoadConfig::ParseConfigsInner({{"APP_NAME", std::string("Hangfree")},
                                      {"Package_Name", std::string("com.example.hangfree")},
                                      {"nma_url_moregame", std::string("https://example.com/more")},
                                      {"unknown_key", std::string("ignored")},
                                      {"nma_age", std::int64_t{12}},
                                      {"nma_theme", true}});
    EXPECT_EQ(StaticStringsKey::AppName, "Hangfree");
    EXPECT_EQ(StaticStringsKey::PackageName, "com.example.hangfree");
    EXPECT_EQ(StaticStringsKey::UrlMoreGame, "https://example.com/more");
    EXPECT_EQ(StaticStringsKey::Age, "12");
    EXPECT_EQ(StaticStringsKey::Theme, "True");
    // No pair names the channel, so its slot keeps the text that the reset in SetUp gave it.
    EXPECT_EQ(StaticStringsKey::Channel, kDefault);

    EXPECT_TRUE(log.contains(texts::config::kParseBegin, engine::log::Level::Info));
    EXPECT_TRUE(log.contains("APP_NAME = Hangfree", engine::log::Level::Info));
    EXPECT_TRUE(log.contains(texts::config::kParseEnd, engine::log::Level::Info));
    // A key without a slot is passed over silently, with neither its name nor its value logged.
    EXPECT_FALSE(log.contains("unknown_key"));
}

TEST_F(ConfigTest, TheTwoNativeKeysShareOneSlotAndTheLaterPairWins) {
    NMXLoadConfig::ParseConfigsInner({{"ad_templete_natvie_id", std::string("templated")},
                                      {"ad_render_native_id", std::string("rendered")}});
    EXPECT_EQ(StaticStringsKey::AdNativeId, "rendered");
    // The same pairs in reverse order. The slot holds "rendered" from the first call, so the new
    // result shows that position decides and not the key.
    NMXLoadConfig::ParseConfigsInner({{"ad_render_native_id", std::string("rendered")},
                                      {"ad_templete_natvie_id", std::string("templated")}});
    EXPECT_EQ(StaticStringsKey::AdNativeId, "templated");

    // From a file the table's order decides: "ad_render..." sorts before "ad_templete...".
    WriteProperties(AppChannel::GW002, "ad_templete_natvie_id = templated\nad_render_native_id = rendered\n");
    NMXLoadConfig::LoadSDKConfig();
    EXPECT_EQ(StaticStringsKey::AdNativeId, "templated");
}

TEST_F(ConfigTest, GetConfigByKeyMatchesExactlyWhileTheSlotsIgnoreCase) {
    WriteProperties(AppChannel::GW002, "APP_NAME = Capitals\nchannel = GW002\n");
    // The lookup compares the key exactly, so "app_name" misses "APP_NAME" and gives the default
    // text. The same call still fills the slots, where case is ignored, so AppName becomes
    // "Capitals".
    EXPECT_EQ(NMXLoadConfig::GetConfigByKey("app_name", AppChannel::GW002), kDefault);
    EXPECT_EQ(StaticStringsKey::AppName, "Capitals"); // refilled on the way
    EXPECT_EQ(NMXLoadConfig::GetConfigByKey("APP_NAME", AppChannel::GW002), "Capitals");
    EXPECT_EQ(NMXLoadConfig::GetConfigByKey("channel", AppChannel::None), "GW002");

    // The file is replaced between calls, and the next lookup sees the new value, so pairs are not
    // kept from an earlier read.
    WriteProperties(AppChannel::GW002, "app_name = lower\n");
    EXPECT_EQ(NMXLoadConfig::GetConfigByKey("app_name", AppChannel::GW002), "lower");
}

// ------------------------------------------------------------------ property lists

constexpr const char* kXmlPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>zeta</key><string>last letter</string>
  <key>ratio</key><real>0.1</real>
  <key>count</key><integer>-42</integer>
  <key>enabled</key><true/>
  <key>list</key><array><string>a</string></array>
</dict>
</plist>
)";

// The same dictionary in the binary form.
std::string BinaryPlist() {
    // The library allocates both the node tree and the output buffer. The bytes are copied with
    // their explicit length, since binary data may hold zeros, before each is released with its
    // matching call.
    plist_t root = nullptr;
    plist_from_xml(kXmlPlist, std::uint32_t(std::strlen(kXmlPlist)), &root);
    char* bin = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    std::string out(bin, length);
    plist_to_bin_free(bin);
    plist_free(root);
    return out;
}

// Checks what both forms of the sample must yield. An ASSERT here returns only from this helper,
// so the calling test carries on; the size check protects the indexing below it.
void ExpectTheSampleDictionary(const std::vector<ConfigPair>& pairs) {
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs[0], (ConfigPair{"zeta", std::string("last letter")})); // the file's order
    EXPECT_EQ(pairs[1].Key, "ratio");
    // The type is asserted first because std::get throws when the variant holds another
    // alternative.
    ASSERT_TRUE(std::holds_alternative<float>(pairs[1].Value));
    EXPECT_EQ(std::get<float>(pairs[1].Value), 0.1f);
    // The shortest text that identifies the float is expected, not its widened value, which would
    // start 0.10000000149.
    EXPECT_EQ(ConfigValueText(pairs[1].Value), "0.1");
    EXPECT_EQ(pairs[2], (ConfigPair{"count", std::int64_t{-42}}));
    EXPECT_EQ(pairs[3], (ConfigPair{"enabled", true}));
    EXPECT_EQ(pairs[4].Key, "list");
    ASSERT_TRUE(std::holds_alternative<PlistOtherValue>(pairs[4].Value));
    // An array has no value type of its own among the pairs, so it is carried as its XML text.
    EXPECT_NE(std::get<PlistOtherValue>(pairs[4].Value).xml.find("<string>a</string>"), std::string::npos);
}

TEST_F(ConfigTest, XmlAndBinaryPropertyListsReadAlikeWithRealsInSinglePrecision) {
    const std::string region = "eu";
    Write(NMXLoadPlistConfig::PathFor("sdk", region), kXmlPlist);
    ExpectTheSampleDictionary(NMXLoadPlistConfig::GetNimbraConfig("sdk", region));

    const std::string binary = BinaryPlist();
    // Makes sure the sample really is binary; otherwise the XML reader would simply be tested
    // twice.
    ASSERT_EQ(plist_is_binary(binary.data(), std::uint32_t(binary.size())), 1);
    Write(data.path() / "binary.plist", binary);
    ExpectTheSampleDictionary(NMXLoadPlistConfig::GetAllFromPlist((data.path() / "binary.plist").string()));
}

TEST_F(ConfigTest, AMissingOrBrokenPropertyListGivesOneErrorLineAndNoPairs) {
    Write(data.path() / "broken.plist", "<plist><dict><key>a</key>");
    // This list is well formed, but its root is an array, and pairs can only come from a
    // dictionary.
    Write(data.path() / "array.plist", "<plist version=\"1.0\"><array><string>a</string></array></plist>");
    Write(data.path() / "empty.plist", "");
    for (const char* name : {"missing.plist", "broken.plist", "array.plist", "empty.plist"}) {
        engine::log::Capture log;
        const std::string path = (data.path() / name).string();
        EXPECT_TRUE(NMXLoadPlistConfig::GetAllFromPlist(path).empty()) << name;
        // Only Error lines that name the path are counted, so both a silent failure and one
        // reported twice fail the test.
        int errors = 0;
        for (const auto& line : log.lines())
            if (line.level == engine::log::Level::Error && line.text.find(path) != std::string::npos) ++errors;
        EXPECT_EQ(errors, 1) << name;
    }
}

// A binary list: a dictionary {"deep": [[[ ... "x" ... ]]]} with `depth` arrays.
std::string NestedBinaryPlist(int depth) {
    // Appends the low bytes of v with the highest first, the order binary property lists use: 258
    // in two bytes becomes 01 02.
    auto be = [](std::string& out, std::uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
    };
    std::vector<std::string> objects;
    objects.push_back(std::string("\xD1") + std::string("\x00\x01\x00\x02", 4)); // dict: key 1, value 2
    // The literal is split because the "d" and "e" that follow are hex digits and would be read as
    // part of the escape.
    objects.push_back("\x54" "deep");
    // The dictionary is object 0 and the key object 1, so array i is object i + 2 and refers to
    // object i + 3. With depth 10 the arrays are objects 2 to 11 and the last one points to the
    // text, object 12. References take two bytes, which still holds the highest index at depth
    // 60000, 60002.
    for (int i = 0; i < depth; ++i) {
        std::string array("\xA1");
        be(array, std::uint64_t(i + 3), 2);
        objects.push_back(array);
    }
    objects.push_back("\x51" "x");
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    for (const std::string& o : objects) {
        // Offsets count from the start of the file, so they include the 8-byte header: the
        // dictionary is at 8, the key at 13 and the first array at 18.
        offsets.push_back(out.size());
        out += o;
    }
    // Must be taken before the offsets are appended, as the trailer has to point to the start of
    // their table.
    const std::uint64_t table = out.size();
    // Four bytes each, because 60000 arrays of 3 bytes push the offsets past what two bytes can
    // hold.
    for (std::uint64_t o : offsets) be(out, o, 4);
    // The trailer is 32 bytes: six unused, the two sizes, then the object count, the root's index
    // and the table's position. The sizes must agree with the widths written above.
    out += std::string(6, '\0');
    out += '\x04'; // offset size
    out += '\x02'; // reference size
    be(out, objects.size(), 8);
    be(out, 0, 8);
    be(out, table, 8);
    return out;
}

std::string NestedXmlPlist(int depth) {
    std::string xml = "<plist version=\"1.0\"><dict><key>deep</key>";
    for (int i = 0; i < depth; ++i) xml += "<array>";
    xml += "<string>x</string>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return xml + "</dict></plist>";
}

// XML allows no zero byte: a list with one in a text is refused like any list that is not well
// formed, instead of stopping the process in the library.
TEST(PlistPairs, AnXmlListWithAZeroByteIsRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the literal's full length; a plain C string would end at the zero byte.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                            "<key>app_name</key><string>a\0b</string></dict></plist>"s;
    EXPECT_EQ(ReadPlistPairs(xml), std::nullopt);
    EXPECT_EQ(ReadPlistPairs(xml, sdk::PlistForm::XmlText), std::nullopt);
    // The counterpart: with only the zero byte removed the same list is read, so that byte alone
    // causes the refusal.
    std::string clean = xml;
    clean.erase(clean.find('\0'), 1);
    ASSERT_TRUE(ReadPlistPairs(clean));
    EXPECT_EQ(ConfigValueText(ReadPlistPairs(clean)->at(0).Value), "ab");
}

// A binary list may hold a UTF-16 key or text with a zero code unit, which the library cannot hand
// out whole: such a list is refused too, whether the zero is in a key or in a value.
TEST(PlistPairs, ABinaryListWithAZeroInAKeyOrTextIsRefused) {
    constexpr unsigned char kZeroInKey[] = {
        0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd1, 0x01, 0x02, 0x63, 0x00, 0xe9, 0x00, 0x00, 0x00, 0x62, 0x51,
        0x78, 0x08, 0x0b, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14};
    constexpr unsigned char kZeroInText[] = {
        0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd1, 0x01, 0x02, 0x51, 0x6b, 0x63, 0x00, 0xe9, 0x00, 0x00, 0x00,
        0x62, 0x08, 0x0b, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14};
    // The length is passed explicitly because the arrays contain zero bytes and have no
    // terminator.
    EXPECT_EQ(ReadPlistPairs(std::string_view(reinterpret_cast<const char*>(kZeroInKey), sizeof kZeroInKey)), std::nullopt);
    EXPECT_EQ(ReadPlistPairs(std::string_view(reinterpret_cast<const char*>(kZeroInText), sizeof kZeroInText)), std::nullopt);
}

// Depths 10 and 200 must be read and 300 refused, so a limit may move only between those. At 60000
// the call still has to return none, where recursion without a limit could exhaust the stack.
TEST(PlistPairs, NestingTooDeepForTheReaderIsRefusedInBothForms) {
    for (int depth : {10, 200}) {
        for (const std::string& bytes : {NestedXmlPlist(depth), NestedBinaryPlist(depth)}) {
            const auto pairs = ReadPlistPairs(bytes);
            ASSERT_TRUE(pairs) << depth;
            ASSERT_EQ(pairs->size(), 1u);
            EXPECT_EQ(pairs->front().Key, "deep");
            // The innermost text appears in the value, so the nesting is carried down to its last
            // level.
            EXPECT_NE(ConfigValueText(pairs->front().Value).find("<string>x</string>"), std::string::npos);
        }
    }
    for (int depth : {300, 60000}) {
        EXPECT_EQ(ReadPlistPairs(NestedXmlPlist(depth)), std::nullopt) << depth;
        EXPECT_EQ(ReadPlistPairs(NestedBinaryPlist(depth)), std::nullopt) << depth;
    }
}

TEST_F(ConfigTest, APackagedTextResourceIsReadAsPropertyListText) {
    hf::test::TempDir resources;
    engine::assets::Resources::setResourcesRoot(resources.path());
    Write(resources.path() / "sdk" / "config.plist", kXmlPlist);

    engine::log::Capture log;
    EXPECT_TRUE(NMXLoadPlistConfig::GetAllFromXML("sdk/config.plist").empty()); // no marker in the data directory
    EXPECT_TRUE(log.contains("sdk/config.plist", engine::log::Level::Error));

    // The resource is read only when the data directory has a file of the same path with ".xml"
    // added. The marker is empty, so the pairs must come from the resource.
    Write(data.path() / "sdk" / "config.plist.xml", "");
    ExpectTheSampleDictionary(NMXLoadPlistConfig::GetAllFromXML("sdk/config.plist"));

    // Property-list text only: the binary form is not text.
    Write(resources.path() / "sdk" / "binary.plist", BinaryPlist());
    // With the marker in place, the empty result below comes from the binary form and not from a
    // missing marker.
    Write(data.path() / "sdk" / "binary.plist.xml", "");
    EXPECT_TRUE(NMXLoadPlistConfig::GetAllFromXML("sdk/binary.plist").empty());
}

// ------------------------------------------------------------------ the file read by URL

TEST_F(ConfigTest, WebRequestFileReadsADataDirectoryFileByItsUrl) {
    // The space becomes %20 and the hash %23, since a bare hash would begin a URL fragment. The
    // directory is expected unchanged, so its path must hold no character that needs escaping.
    EXPECT_EQ(NMXFileTools::GetFileURL("a b#1.txt"), "file://" + data.path().string() + "/a%20b%231.txt");
    Write(data.path() / "a b#1.txt", "line one\nline two\n");
    EXPECT_EQ(NMXFileTools::WebRequestFile("a b#1.txt"), "line one\nline two\n");
}

TEST_F(ConfigTest, AFailedRequestEndsTheWaitWithTheDefaultTextAndAnErrorLine) {
    engine::log::Capture log;
    EXPECT_EQ(NMXFileTools::WebRequestFile("missing.txt"), kDefault);
    // The URL follows the message directly, in its escaped form.
    EXPECT_TRUE(log.contains(std::string(texts::config::kWebRequestFailed) + NMXFileTools::GetFileURL("missing.txt"),
                             engine::log::Level::Error));
}

TEST_F(ConfigTest, ARequestThatHangsEndsTheWaitAtTheTimeout) {
    const fs::path pipe = data.path() / "pipe";
    // Opening a pipe for reading blocks until some process opens it for writing, which gives a
    // request that never finishes by itself.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The timeout is static and TearDown does not restore it, so it is put back right after the
    // call. The check in between is an EXPECT, which lets the test go on to that line.
    const auto saved = NMXFileTools::Timeout;
    NMXFileTools::Timeout = std::chrono::milliseconds(200);
    engine::log::Capture log;
    EXPECT_EQ(NMXFileTools::WebRequestFile("pipe"), kDefault); // nobody writes to the pipe
    NMXFileTools::Timeout = saved;
    EXPECT_TRUE(log.contains(texts::config::kWebRequestTimedOut, engine::log::Level::Error));
    // Let the abandoned read finish: a writer that closes at once gives it the end of the file.
    const int writer = ::open(pipe.c_str(), O_WRONLY);
    if (writer >= 0) ::close(writer);
}

} // namespace
