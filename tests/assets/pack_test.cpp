/*
 * Checks the packer from listing files to parsing its command line. A folder is listed, packed
 * into a ZIP, enciphered and written out, and the result is read back and opened with the engine's
 * own archive class. Packing has to be repeatable, because the write test compares the file on
 * disk with a second, separate packing of the same folder. The parsing tests are tables in which a
 * case holds either a good result or the error text to look for.
 */
#include "archive_packer.h"
#include "pack_texts.h"
#include "pack_options.h"

#include "content_fixture.h"
#include "engine/assets/asset_archive.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/xor_cipher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace {

using hf::pack::PackError;
using hf::test::Bytes;

// Serves as the cipher key in the write test and as the default key in the argument tests.
constexpr std::array<std::uint8_t, 4> kKey{0x01, 0x80, 0xFE, 0x7F};

Bytes readAll(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ListFiles, RelativeSlashPathsSortedWithoutFolders) {
    hf::test::TempDir dir;
    hf::test::writeFile(dir.path() / "b.txt", std::string("b"));
    hf::test::writeFile(dir.path() / "a/z/deep.txt", std::string("d"));
    hf::test::writeFile(dir.path() / "a/c.txt", std::string("c"));
    hf::test::writeFile(dir.path() / "B.txt", std::string("B"));
    std::filesystem::create_directories(dir.path() / "empty");
    // Order is by byte value, not alphabetical: 'B' (0x42) comes before 'a' (0x61), and 'b' (0x62)
    // is last. The folder "empty" leaves no trace.
    EXPECT_EQ(hf::pack::listFiles(dir.path()), (std::vector<std::string>{"B.txt", "a/c.txt", "a/z/deep.txt", "b.txt"}));
}

TEST(PackDirectory, SameFilesGiveTheSameBytes) {
    hf::test::ContentFolder content;
    const Bytes first = content.zip();
    // A later modification time (as a fresh checkout has) must not change the archive.
    const auto file = content.path() / "notes.txt";
    // 30 hours changes both the date and the time of day, so a timestamp stored in either form
    // would show up as a difference.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::hours(30));
    EXPECT_EQ(content.zip(), first);
}

TEST(PackDirectory, RefusesAMissingOrEmptyFolder) {
    hf::test::TempDir dir;
    // Must run before the file is written below, while the folder is still empty.
    EXPECT_THROW(hf::pack::packDirectory(dir.path()), PackError);
    EXPECT_THROW(hf::pack::packDirectory(dir.path() / "absent"), PackError);
    hf::test::writeFile(dir.path() / "file", std::string("x"));
    // The path exists here but is a regular file, not a folder.
    EXPECT_THROW(hf::pack::packDirectory(dir.path() / "file"), PackError);
}

TEST(WriteArchive, WritesTheEncipheredZipThatOpensWithTheKey) {
    hf::test::ContentFolder content;
    hf::test::TempDir out;
    // The folder "resources" does not exist yet, so writeArchive has to create it.
    const auto file = out.path() / "resources/archive.bytes";
    hf::pack::writeArchive(content.path(), file, kKey);

    Bytes bytes = readAll(file);
    // Built without writeArchive, so the file is checked against the plain steps: pack, then
    // encipher.
    Bytes expected = content.zip();
    engine::assets::xorCipher(expected, kKey);
    EXPECT_EQ(bytes, expected);
    // Nothing but the archive may remain, so a temporary file left beside it would fail here.
    EXPECT_EQ(hf::test::entriesOf(out.path() / "resources"), std::set<std::string>{"archive.bytes"});

    // The cipher is its own inverse, so the same call with the same key deciphers.
    engine::assets::xorCipher(bytes, kKey);
    auto archive = engine::assets::AssetArchive::openFromMemory(std::move(bytes), file.string());
    EXPECT_EQ(archive->paths(), hf::test::ContentFolder::allPaths());
    auto notes = archive->load<engine::assets::TextAsset>("notes.txt");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "hello\n");
}

// One key text and its four bytes, or nullopt when the text must be refused.
struct KeyCase {
    const char* text;
    std::optional<std::array<std::uint8_t, 4>> key;
};

class ParseKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ParseKey, ReadsFourBytesOrNothing) {
    EXPECT_EQ(hf::pack::parseKey(GetParam().text), GetParam().key) << GetParam().text;
}

using Key = std::array<std::uint8_t, 4>;
// Good texts mix hex in either case with decimal and allow spaces around a number. Refused are too
// few or too many numbers, values over 255 (0x100 is 256), empty fields such as the one after a
// trailing comma, a bare 0x, signs and digits that are not hex.
INSTANTIATE_TEST_SUITE_P(Cases, ParseKey,
                         ::testing::Values(KeyCase{"0x5A,0xC3,0x17,0x8E", Key{0x5A, 0xC3, 0x17, 0x8E}},
                                           KeyCase{"0x5a, 0Xc3 ,23,255", Key{0x5A, 0xC3, 23, 255}},
                                           KeyCase{"0,0,0,0", Key{0, 0, 0, 0}},
                                           KeyCase{"0x5A,0xC3,0x17", std::nullopt},
                                           KeyCase{"0x5A,0xC3,0x17,0x8E,0x01", std::nullopt},
                                           KeyCase{"0x5A,0xC3,0x17,0x100", std::nullopt},
                                           KeyCase{"0x5A,,0x17,0x8E", std::nullopt},
                                           KeyCase{"0x5A,0xC3,0x17,0x8E,", std::nullopt},
                                           KeyCase{"0x,1,2,3", std::nullopt},
                                           KeyCase{"-1,1,2,3", std::nullopt},
                                           KeyCase{"0xZZ,1,2,3", std::nullopt},
                                           KeyCase{"", std::nullopt}));

// args are views of string literals, which live as long as the program, so the stored cases stay
// valid.
struct ArgsCase {
    std::vector<std::string_view> args;
    const char* error; // empty when the arguments are good
};

class ParseArguments : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(ParseArguments, AcceptsTheCommandLineOrSaysWhatIsWrong) {
    const ArgsCase& c = GetParam();
    const auto parsed = hf::pack::parseArguments(c.args, kKey);
    if (std::string_view(c.error).empty()) {
        // An assertion rather than an expectation, because options is dereferenced right after it.
        ASSERT_TRUE(parsed.options) << parsed.error;
        // Both paths are fixed here, so each good case in the table must use "content" and
        // "out/archive.bytes".
        EXPECT_EQ(parsed.options->in, "content");
        EXPECT_EQ(parsed.options->out, "out/archive.bytes");
    } else {
        EXPECT_FALSE(parsed.options);
        // Only a part of the message is compared, so the table holds just the telling words.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// Flags may come in any order. A flag that ends the line has no value, so "--out" alone at the end
// is an error, and so is a flag given twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseArguments,
    ::testing::Values(ArgsCase{{"--in", "content", "--out", "out/archive.bytes"}, ""},
                      ArgsCase{{"--out", "out/archive.bytes", "--key", "1,2,3,4", "--in", "content"}, ""},
                      ArgsCase{{"--out", "out/archive.bytes"}, "--in is required"},
                      ArgsCase{{"--in", "content"}, "--out is required"},
                      ArgsCase{{"--in", "content", "--out"}, "--out needs a value"},
                      ArgsCase{{"--in", "", "--out", "x"}, "--in needs a value"},
                      ArgsCase{{"--in", "a", "--in", "b", "--out", "x"}, "--in is given twice"},
                      ArgsCase{{"--in", "content", "--out", "x", "--key", "1,2,3"}, "bad key \"1,2,3\""},
                      ArgsCase{{"--in", "content", "--out", "x", "--verbose"}, "unknown argument \"--verbose\""},
                      ArgsCase{{"content", "x"}, "unknown argument \"content\""}));

TEST(ParseArgumentsKey, DefaultsToTheBuildKeyAndTakesTheGivenOne) {
    const std::vector<std::string_view> plain{"--in", "a", "--out", "b"};
    // Without --key, the key passed as the second argument is used.
    EXPECT_EQ(hf::pack::parseArguments(plain, kKey).options->key, kKey);
    const std::vector<std::string_view> keyed{"--in", "a", "--out", "b", "--key", "0x10,0x20,0x30,0x40"};
    EXPECT_EQ(hf::pack::parseArguments(keyed, kKey).options->key, (Key{0x10, 0x20, 0x30, 0x40}));
    const std::vector<std::string_view> help{"--help"};
    // Help is recognised even though the required --in and --out are absent.
    EXPECT_TRUE(hf::pack::parseArguments(help, kKey).help);
}

} // namespace
