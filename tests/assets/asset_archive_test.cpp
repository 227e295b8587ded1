/*
 * Checks that archives opened from memory list, find and decode their entries, and that bad bytes
 * or wrong requests fail in a fixed way. The fixture packs a content folder into ZIP bytes once
 * per suite, and the tests open archives of their own over them. Failures take two shapes: opening
 * throws an ArchiveError that names the source, while loading a single asset returns null and logs
 * one error line.
 */
#include "engine/assets/asset_archive.h"

#include "content_fixture.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/mesh_asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template_asset.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/xor_cipher.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::assets;
using hf::test::Bytes;
using hf::test::ContentFolder;

constexpr std::array<std::uint8_t, 4> kKey{0x11, 0xA7, 0x3C, 0xF0};
// A label that sourceName() returns and error messages must contain. The archives here come from
// memory, not from a file of this name.
constexpr const char* kSource = "test-resources/archive.bytes";

class AssetArchiveTest : public ::testing::Test {
protected:
    // Runs for this suite and again for the suites derived from it, ClipLoading and NullLoad. The
    // folder is needed only until zip() has returned its bytes by value.
    static void SetUpTestSuite() {
        ContentFolder content;
        zip_ = new Bytes(content.zip());
    }
    static void TearDownTestSuite() {
        delete zip_;
        // The derived suites share this pointer and fill it again, so it must not dangle between
        // suites.
        zip_ = nullptr;
    }
    // Passes zip_ without moving from it, so the tests that follow find the bytes whole.
    std::unique_ptr<AssetArchive> open() { return AssetArchive::openFromMemory(*zip_, kSource); }

    static Bytes* zip_;
};
Bytes* AssetArchiveTest::zip_ = nullptr;

TEST_F(AssetArchiveTest, EncipheredArchiveOpensOnceDeciphered) {
    // xorCipher works in place, so the shared bytes are copied first.
    Bytes bytes = *zip_;
    xorCipher(bytes, kKey);
    // Without this check, the throw below could not be put down to the cipher.
    EXPECT_NE(bytes, *zip_);
    EXPECT_THROW(AssetArchive::openFromMemory(bytes, kSource), ArchiveError);
    xorCipher(bytes, kKey);
    ASSERT_EQ(bytes, *zip_);

    auto archive = AssetArchive::openFromMemory(std::move(bytes), kSource);
    EXPECT_EQ(archive->sourceName(), kSource);
    EXPECT_EQ(archive->paths(), ContentFolder::allPaths());
    EXPECT_TRUE(archive->contains("templates/wall.json"));
    // Folders are not entries, with or without the slash, and names are matched by case.
    EXPECT_FALSE(archive->contains("templates"));
    EXPECT_FALSE(archive->contains("templates/"));
    EXPECT_FALSE(archive->contains("Templates/wall.json"));
}

TEST_F(AssetArchiveTest, LoadsTemplates) {
    auto archive = open();
    auto wall = archive->load<TemplateAsset>("templates/wall.json");
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->name(), "templates/wall.json");
    EXPECT_EQ(wall->document().at("name"), "Wall");
    EXPECT_EQ(wall->document().at("children").at(0).at("name"), "Brick");
}

TEST_F(AssetArchiveTest, LoadsTextOfAnyFile) {
    auto archive = open();
    auto notes = archive->load<TextAsset>("notes.txt");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "hello\n");
    EXPECT_EQ(notes->bytes().size(), 6u);

    // A text asset hands out the raw bytes of a file of another kind, compared here with a freshly
    // generated copy of the picture.
    auto png = archive->load<TextAsset>("pictures/dot.png");
    ASSERT_TRUE(png);
    const Bytes expected = hf::test::makePng(3, 2);
    // The four-iterator form also fails when the lengths differ.
    EXPECT_TRUE(std::equal(png->bytes().begin(), png->bytes().end(), expected.begin(), expected.end()));
}

// Expected facts of one clip. samples counts per channel: click.wav has 441 samples in each of its
// 2 channels, so it lasts 441 / 22050 = 0.02 seconds.
struct ClipCase {
    const char* path;
    int channels;
    int rate;
    std::uint64_t samples;
    double seconds;
};

class ClipLoading : public AssetArchiveTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipLoading, ReadsTheFactsOfTheWav) {
    const ClipCase& c = GetParam();
    auto archive = open();
    auto clip = archive->load<AudioClip>(c.path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->sampleCount(), c.samples);
    EXPECT_DOUBLE_EQ(clip->lengthSeconds(), c.seconds);
    auto text = archive->load<TextAsset>(c.path);
    ASSERT_TRUE(text);
    // The clip keeps the whole file, header included, not just the sample data.
    EXPECT_TRUE(std::equal(clip->encoded().begin(), clip->encoded().end(), text->bytes().begin(), text->bytes().end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipLoading,
                         ::testing::Values(ClipCase{"sounds/click.wav", 2, 22050, 441, 0.02},
                                           ClipCase{"sounds/tone8.wav", 1, 8000, 4000, 0.5}));

TEST_F(AssetArchiveTest, LoadsSpritesAsRgba) {
    auto archive = open();
    auto sprite = archive->load<Sprite>("pictures/dot.png");
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->width(), 3);
    ASSERT_EQ(sprite->height(), 2);
    // Four bytes a pixel, row after row without padding. Pixel (2, 1), channel 3 is byte (1 * 3 +
    // 2) * 4 + 3 = 23, the last of 24, and holds 255 - 2 - 1 = 252.
    ASSERT_EQ(sprite->rgba().size(), 3u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(sprite->rgba()[std::size_t((y * 3 + x) * 4 + c)], hf::test::expectedPixelChannel(x, y, c))
                    << x << "," << y << " channel " << c;
}

// A picture knows its size from the header at once and decodes its pixels on first use.
TEST_F(AssetArchiveTest, SpritesDecodeWhenTheirPixelsAreFirstAskedFor) {
    auto archive = open();
    auto sprite = archive->load<Sprite>("pictures/dot.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width(), 3);
    // Asking for the width must not trigger the decode; the call to rgba() below does.
    EXPECT_FALSE(sprite->decoded());
    EXPECT_EQ(sprite->rgba()[0], hf::test::expectedPixelChannel(0, 0, 0));
    EXPECT_TRUE(sprite->decoded());
}

// A header that reads but pixels that do not: one error line naming the picture, and a
// transparent picture of the header's size.
TEST(SpriteDecoding, PixelsThatDoNotDecodeComeBackTransparentAfterOneErrorLine) {
    hf::test::Bytes png = hf::test::makePng(5, 4);
    // 8 bytes of signature plus the 25-byte IHDR chunk: length, type, 13 bytes of data and
    // checksum.
    png.resize(33); // signature and header only
    std::string error;
    auto sprite = Sprite::decode("pictures/cut.png", png, error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_EQ(sprite->width(), 5);
    // Starts after decode(), so the line counted below comes from rgba().
    engine::log::Capture capture;
    // The repeated call after this one must add no second error line.
    EXPECT_EQ(sprite->rgba(), std::vector<std::uint8_t>(5 * 4 * 4, 0));
    (void)sprite->rgba();
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::log::Level::Error);
    EXPECT_NE(lines[0].text.find("pictures/cut.png"), std::string::npos) << lines[0].text;
}

TEST_F(AssetArchiveTest, LoadsMeshesAsTriangles) {
    auto archive = open();
    auto mesh = archive->load<MeshAsset>("meshes/quad.obj");
    ASSERT_TRUE(mesh);
    // Four distinct corners, two triangles over them.
    ASSERT_EQ(mesh->positions().size(), 4u);
    ASSERT_EQ(mesh->normals().size(), 4u);
    ASSERT_EQ(mesh->uvs().size(), 4u);
    ASSERT_EQ(mesh->indices().size(), 6u);
    for (std::size_t i = 0; i < 4; ++i) {
        // This is the normal the file gives. The cross product of the counter-clockwise edges
        // points to +z, so a normal computed from the winding would fail here.
        EXPECT_EQ(mesh->normals()[i], glm::vec3(0, 0, -1));
        // In this quad each corner's uv equals its position's x and y.
        EXPECT_EQ(mesh->uvs()[i], glm::vec2(mesh->positions()[i]));
    }
    // Checked first because the indices subscript positions() below.
    for (std::uint32_t index : mesh->indices()) ASSERT_LT(index, 4u);
    // Whichever diagonal splits it, the two triangles keep the face's winding (counter-clockwise
    // in x, y) and together cover the unit quad.
    float area = 0;
    for (std::size_t t = 0; t < 6; t += 3) {
        const glm::vec3 a = mesh->positions()[mesh->indices()[t]];
        const glm::vec3 b = mesh->positions()[mesh->indices()[t + 1]];
        const glm::vec3 c = mesh->positions()[mesh->indices()[t + 2]];
        // Half the cross product of two edges, positive for counter-clockwise order. Corners
        // (0,0), (1,0), (1,1) give 0.5 * (1 * 1 - 1 * 0) = 0.5; the reverse order gives -0.5.
        const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        EXPECT_FLOAT_EQ(signedArea, 0.5f) << "triangle " << t / 3;
        area += signedArea;
    }
    EXPECT_FLOAT_EQ(area, 1.0f);
}

// A face that names only positions leaves the other arrays empty instead of filling them with
// defaults. OBJ counts vertices from 1, so the face 1 2 3 becomes indices 0, 1, 2.
TEST_F(AssetArchiveTest, MeshWithoutNormalsOrUvsLeavesThemEmpty) {
    hf::test::TempDir dir;
    hf::test::writeFile(dir.path() / "tri.obj", std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
    auto archive = AssetArchive::openFromMemory(hf::pack::packDirectory(dir.path()), kSource);
    auto mesh = archive->load<MeshAsset>("tri.obj");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->positions().size(), 3u);
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_TRUE(mesh->uvs().empty());
    EXPECT_EQ(mesh->indices(), (std::vector<std::uint32_t>{0, 1, 2}));
}

struct NullCase {
    const char* path;
    AssetKind kind;
    const char* logged; // text the error line holds besides the path
};

class NullLoad : public AssetArchiveTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(NullLoad, GivesNullWithOneErrorLineNamingThePath) {
    const NullCase& c = GetParam();
    auto archive = open();
    // Started after open(), so only lines logged by load() are counted.
    engine::log::Capture capture;
    EXPECT_FALSE(archive->load(c.path, c.kind));
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::log::Level::Error);
    EXPECT_NE(lines[0].text.find(c.path), std::string::npos) << lines[0].text;
    // Tells the causes apart: a missing path, a wrong file ending and a failed decode each have
    // their own text.
    EXPECT_NE(lines[0].text.find(c.logged), std::string::npos) << lines[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NullLoad,
    ::testing::Values(
        // missing paths
        NullCase{"templates/nope.json", AssetKind::Template, "has no asset"},
        NullCase{"templates", AssetKind::Text, "has no asset"},
        // a file asked for as another kind
        NullCase{"templates/wall.json", AssetKind::Sprite, ".png"},
        NullCase{"pictures/dot.png", AssetKind::Audio, ".wav"},
        NullCase{"sounds/click.wav", AssetKind::Template, ".json"},
        NullCase{"notes.txt", AssetKind::Mesh, ".obj"},
        // files of the right name whose contents do not decode
        NullCase{"broken/bad.json", AssetKind::Template, "cannot decode"},
        NullCase{"broken/overflow.json", AssetKind::Template, "number overflow"},
        NullCase{"broken/deep.json", AssetKind::Template, "nested deeper than 256"},
        NullCase{"broken/bad.wav", AssetKind::Audio, "cannot decode"},
        NullCase{"broken/bad.png", AssetKind::Sprite, "cannot decode"},
        NullCase{"broken/empty.obj", AssetKind::Mesh, "cannot decode"},
        NullCase{"broken/bad_index.obj", AssetKind::Mesh, "cannot decode"}));

// A refused load as one kind must not spoil a later load of the same path as its real kind.
TEST_F(AssetArchiveTest, TypedLoadOfAnotherKindGivesNull) {
    auto archive = open();
    engine::log::Capture capture;
    EXPECT_FALSE(archive->load<Sprite>("templates/wall.json"));
    EXPECT_TRUE(archive->load<TemplateAsset>("templates/wall.json"));
    EXPECT_EQ(archive->load("templates/wall.json", AssetKind::Template)->kind(), AssetKind::Template);
}

// Opening failures: an ArchiveError whose message names the source.
void expectArchiveError(Bytes bytes, const std::string& expectedText) {
    try {
        AssetArchive::openFromMemory(std::move(bytes), kSource);
        // Reached only when opening succeeded. An exception of another type is not caught here and
        // goes on to GoogleTest, which fails the test.
        ADD_FAILURE() << "opened";
    } catch (const ArchiveError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(kSource), std::string::npos) << message;
        EXPECT_NE(message.find(expectedText), std::string::npos) << message;
    }
}

// Damage in any entry, also one nothing loads at start-up, refuses the whole archive at once.
TEST_F(AssetArchiveTest, DamagedEntryDataRefusesTheArchiveWhenItOpens) {
    hf::test::TempDir dir;
    hf::test::writeFile(dir.path() / "a.txt", std::string(2000, 'a'));
    hf::test::writeFile(dir.path() / "b.txt", std::string("never read"));
    const Bytes good = hf::pack::packDirectory(dir.path());
    EXPECT_NO_THROW(AssetArchive::openFromMemory(good, kSource));
    // Eight bytes are inverted from offset 37, two bytes into the data, and then from 35, its very
    // first byte.
    for (std::size_t first : {std::size_t{30 + 5 + 2}, std::size_t{30 + 5}}) {
        Bytes zip = good;
        // The first entry's data follows its 30-byte local header and the name "a.txt".
        for (std::size_t i = first; i < first + 8; ++i) zip[i] ^= 0xFF;
        // Passed by copy, so the next call gets the same damaged bytes and checks that the message
        // also names the entry.
        expectArchiveError(zip, "truncated or damaged");
        expectArchiveError(zip, "\"a.txt\"");
    }
}

TEST_F(AssetArchiveTest, WrongKeyIsAClearError) {
    Bytes bytes = *zip_;
    xorCipher(bytes, kKey);
    // The two keys cancel except in the last byte, 0xF0 ^ 0xF1 = 0x01, so only bytes 3, 7, 11 and
    // so on stay wrong, each by one bit. A leading ZIP signature 50 4B 03 04 becomes 50 4B 03 05.
    xorCipher(bytes, {0x11, 0xA7, 0x3C, 0xF1}); // one bit of the key wrong
    expectArchiveError(std::move(bytes), "wrong key or corrupt archive");
}

TEST_F(AssetArchiveTest, TruncatedArchiveIsAClearError) {
    // Bytes to keep: all but one, all but the 22 of a ZIP end record without a comment, half, and
    // 10, which is less than the first entry's 30-byte header.
    for (std::size_t keep : {zip_->size() - 1, zip_->size() - 22, zip_->size() / 2, std::size_t{10}}) {
        // The assertions sit in a helper, so the trace tells which length failed.
        SCOPED_TRACE(keep);
        expectArchiveError(Bytes(zip_->begin(), zip_->begin() + static_cast<std::ptrdiff_t>(keep)), "truncated");
    }
}

TEST_F(AssetArchiveTest, EmptyOrForeignBytesAreAClearError) {
    expectArchiveError({}, "empty");
    // Data that was never an archive gets the same message as one deciphered with a wrong key.
    expectArchiveError(Bytes(1000, 0x42), "wrong key or corrupt archive");
}

} // namespace
