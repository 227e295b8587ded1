// The generated content decodes as the game's sounds and pictures, and bad recipes are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "content_gen.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"
#include "tests/support/temp_dir.h"

namespace {

// The tone goes from the generator straight into the engine's own decoder, so the test covers the
// header as well as the samples, with no file in between.
TEST(ContentGen, ATonePlaysForItsLength) {
    std::string error;
    auto clip = engine::assets::AudioClip::decode("tone.wav", hf::gen::makeToneWav(440.f, 0.25f), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 22050);
    // A quarter of a second at 22050 samples per second is 5512.5 samples, so the length can't be
    // exact; half a sample is about 0.00002 s, well inside the tolerance.
    EXPECT_NEAR(clip->lengthSeconds(), 0.25, 1e-3);
}

TEST(ContentGen, APictureHasItsSizeFillBorderAndShape) {
    hf::gen::PictureSpec spec{.width = 20, .height = 10, .fill = {10, 20, 30, 255}, .shape = hf::gen::Shape::Box,
                              .border = {200, 0, 0, 255}, .borderWidth = 2};
    std::string error;
    auto box = engine::assets::Sprite::decode("box.png", hf::gen::makePicturePng(spec), error);
    ASSERT_NE(box, nullptr) << error;
    ASSERT_EQ(box->width(), 20);
    ASSERT_EQ(box->height(), 10);
    // Four bytes per pixel, row after row with no padding: in the 20 wide box, pixel (10, 5)
    // starts at byte (5 * 20 + 10) * 4 = 440.
    auto pixel = [](const engine::assets::Sprite& s, int x, int y) {
        const auto* p = &s.rgba()[(std::size_t(y) * s.width() + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // The corner lies in the two pixel border, and (10, 5) lies well inside it, where the fill
    // shows.
    EXPECT_EQ(pixel(*box, 0, 0), (std::array<int, 4>{200, 0, 0, 255}));
    EXPECT_EQ(pixel(*box, 10, 5), (std::array<int, 4>{10, 20, 30, 255}));

    // The same spec is used again, now square. The corner is about 14 pixels from the centre of a
    // 20 by 20 picture, beyond a circle of radius 10.
    spec.shape = hf::gen::Shape::Circle;
    spec.height = 20;
    auto circle = engine::assets::Sprite::decode("circle.png", hf::gen::makePicturePng(spec), error);
    ASSERT_NE(circle, nullptr) << error;
    EXPECT_EQ(pixel(*circle, 0, 0)[3], 0) << "outside the circle is transparent";
    EXPECT_EQ(pixel(*circle, 10, 10), (std::array<int, 4>{10, 20, 30, 255}));
}

// A model's front picture: a red head above a blue body, the waist rope left out, nothing
// drawn beside them; the hand shape is a raised finger over a palm.
TEST(ContentGen, AThumbnailDrawsTheModelsPrimitivesFromTheFront) {
    hf::test::TempDir out;
    // An output stream creates the file but not its folder, so the folder has to exist first.
    std::filesystem::create_directories(out.path() / "skins");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the generator reads it.
    std::ofstream(out.path() / "skins/m.json") << R"({"name": "M", "children": [
        {"name": "Body", "transform": {"position": [0, 1, 0], "scale": [1, 1, 1]},
         "components": [{"type": "MeshFilter", "sharedMesh": {"primitive": "Capsule"}},
                        {"type": "MeshRenderer", "material": {"colour": [0, 0, 1, 1]}}]},
        {"name": "Head", "transform": {"position": [0, 2.5, 0]},
         "components": [{"type": "MeshFilter", "sharedMesh": {"primitive": "Sphere"}},
                        {"type": "MeshRenderer", "material": {"colour": [1, 0, 0, 1]}}]},
        {"name": "WaistRope", "children": [{"name": "Band", "transform": {"position": [0, 1, -1], "scale": [3, 0.2, 1]},
         "components": [{"type": "MeshFilter", "sharedMesh": {"primitive": "Box"}},
                        {"type": "MeshRenderer", "material": {"colour": [0, 1, 0, 1]}}]}]}]})";
    // WaistRope has no mesh of its own; the box belongs to its child Band, so skipping a name has
    // to leave out everything below it too. The model path is relative to the directory handed to
    // generateSection.
    auto recipe = nlohmann::json::parse(R"({"a": {
        "t.png": {"thumbnail": {"size": [40, 40], "model": "skins/m.json", "skip": ["WaistRope"]}},
        "h.png": {"picture": {"size": [40, 40], "fill": [9, 9, 9, 255], "shape": "hand"}}}})");
    hf::gen::generateSection(recipe, "a", out.path());
    std::string error;
    // Binary mode keeps the PNG bytes unchanged. The decoder's message lands in the shared error
    // string, which the assertions print.
    auto read = [&](const char* name) {
        std::ifstream in(out.path() / name, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return engine::assets::Sprite::decode(name, bytes, error);
    };
    auto pixel = [](const engine::assets::Sprite& s, int x, int y) {
        const auto* p = &s.rgba()[(std::size_t(y) * s.width() + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    auto thumb = read("t.png");
    ASSERT_NE(thumb, nullptr) << error;
    // Row 0 is the top of the picture, so the head is sampled at row 7 and the body at row 27,
    // both in the middle column. The bounds of 100 leave room for shading, while a channel that is
    // 0 in the material must stay 0.
    const auto head = pixel(*thumb, 20, 7), body = pixel(*thumb, 20, 27), beside = pixel(*thumb, 2, 27);
    EXPECT_GT(head[0], 100);
    EXPECT_EQ(head[2], 0) << "the head is red";
    EXPECT_GT(body[2], 100);
    EXPECT_EQ(body[0], 0) << "the body is blue, with no waist rope over it";
    EXPECT_EQ(beside[3], 0) << "beside the model the picture is clear";

    auto hand = read("h.png");
    ASSERT_NE(hand, nullptr) << error;
    EXPECT_EQ(pixel(*hand, 15, 4)[3], 255) << "the raised finger";
    EXPECT_EQ(pixel(*hand, 35, 4)[3], 0) << "beside the finger";
    EXPECT_EQ(pixel(*hand, 21, 28)[3], 255) << "the palm";

    // Refused in turn: a model file that does not exist, a model path that climbs out of the
    // directory, and a skip list naming the root, which leaves nothing to draw.
    for (const char* bad : {R"({"a": {"x.png": {"thumbnail": {"size": [8, 8], "model": "skins/none.json"}}}})",
                            R"({"a": {"x.png": {"thumbnail": {"size": [8, 8], "model": "../m.json"}}}})",
                            R"({"a": {"x.png": {"thumbnail": {"size": [8, 8], "model": "skins/m.json", "skip": ["M"]}}}})"})
        EXPECT_THROW(hf::gen::generateSection(nlohmann::json::parse(bad), "a", out.path()), hf::gen::GenError) << bad;
}

TEST(ContentGen, WritesASectionAndRefusesBadItems) {
    hf::test::TempDir out;
    auto recipe = nlohmann::json::parse(R"({"archive": {
        "sounds/a.wav": {"tone": {"hz": 880, "seconds": 0.1}},
        "pictures/b.png": {"picture": {"size": [4, 4], "fill": [1, 2, 3, 4]}}}})");
    // Only the top directory exists at this point, so the generator has to create sounds and
    // pictures itself.
    hf::gen::generateSection(recipe, "archive", out.path());
    EXPECT_TRUE(std::filesystem::exists(out.path() / "sounds/a.wav"));
    EXPECT_TRUE(std::filesystem::exists(out.path() / "pictures/b.png"));

    // Refused in turn: a width of zero, an unknown shape, a colour value above 255, an unknown
    // kind of item, an output path that climbs out of the directory, and a section the recipe does
    // not have. Another exception type, such as a JSON parse error, would fail the test.
    for (const char* bad : {R"({"s": {"x.png": {"picture": {"size": [0, 4]}}}})",
                            R"({"s": {"x.png": {"picture": {"size": [4, 4], "shape": "star"}}}})",
                            R"({"s": {"x.png": {"picture": {"size": [4, 4], "fill": [1, 2, 300, 4]}}}})",
                            R"({"s": {"x.wav": {"noise": {}}}})", R"({"s": {"../x.wav": {"tone": {"hz": 1, "seconds": 1}}}})",
                            R"({"t": {}})"})
        EXPECT_THROW(hf::gen::generateSection(nlohmann::json::parse(bad), "s", out.path()), hf::gen::GenError) << bad;
}

} // namespace
