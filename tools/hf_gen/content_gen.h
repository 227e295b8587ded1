#pragma once
// Generated content: short tones (WAV) and simple pictures (PNG), made at build time from a
// recipe in the repository, so that no sound or picture has to be downloaded or checked in.
//
// A recipe is JSON: {"<section>": {"<path>": <item>, ...}, ...}, where an item is
//   {"tone": {"hz": 880, "seconds": 0.1}}                         a sine tone, mono, 16 bit
//   {"picture": {"size": [w, h], "fill": [r, g, b, a],            a filled box, circle or pointing
//                "shape": "box" | "circle" | "hand",                hand (0-255), with an optional
//                "border": [r, g, b, a], "borderWidth": 4}}          border
//   {"thumbnail": {"size": [w, h], "model": "skins/skin_0.json",  a front picture of a model's
//                  "skip": ["WaistRope"]}}                          primitives (model_thumbnail.h),
//                                                                   the model read from the output
//                                                                   folder (the staged content)
#include <array>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hf::gen {

using Bytes = std::vector<std::uint8_t>;
using Colour = std::array<std::uint8_t, 4>;

// A bad recipe or an unwritable output; the message names the item and the problem.
class GenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Shape { Box, Circle, Hand };

struct PictureSpec {
    int width = 64;
    int height = 64;
    Colour fill{255, 255, 255, 255};
    Shape shape = Shape::Box;
    Colour border{0, 0, 0, 255};
    int borderWidth = 0;
};

// A sine tone with 5 ms fades at both ends, so that it starts and stops without a click.
Bytes makeToneWav(float hz, float seconds, int sampleRate = 22050);
// Pixels outside a circle or the hand are transparent.
Bytes makePicturePng(const PictureSpec& spec);
// RGBA rows from the top, as PNG.
Bytes encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

// Writes every item of `section` under `outDir` (folders made as needed). Throws GenError.
void generateSection(const nlohmann::json& recipe, std::string_view section, const std::filesystem::path& outDir);

} // namespace hf::gen
