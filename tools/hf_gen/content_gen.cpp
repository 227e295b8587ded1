/*
 * Turns one section of a JSON recipe into WAV and PNG files under an output folder.
 * generateSection picks a maker by the item's key; the maker builds the whole file in memory as
 * Bytes, and only then does writeFile touch the disk. Drawn pictures and model thumbnails both end
 * in encodePng. Helpers throw errors that don't know the item, and generateSection puts the item's
 * path in front. A thumbnail reads its model from the output folder, so the model must be there
 * beforehand. A failing item ends the run and leaves earlier files written.
 */
#include "content_gen.h"
#include "model_thumbnail.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace hf::gen {
namespace {

// Appends the lowest bytes of the value, least significant first, whatever the host's byte order:
// 22050 (0x5622) in two bytes gives 0x22, 0x56. At most four bytes may be asked for, since a shift
// by 32 is undefined.
void putLE(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

void putText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

Colour colourOf(const nlohmann::json& value, std::string_view what) {
    if (!value.is_array() || value.size() != 4) throw GenError(std::string(what) + " must be [r, g, b, a]");
    Colour c{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Read as an int so that the range is checked before narrowing; 256 would otherwise wrap
        // to 0.
        int v = value[i].get<int>();
        if (v < 0 || v > 255) throw GenError(std::string(what) + " values must be 0-255");
        c[i] = std::uint8_t(v);
    }
    return c;
}

// How far inside a pointing hand (index finger up, seen from the back) a point of the unit
// square lies, y down; negative outside. Made of rounded boxes: palm, raised finger, folded
// fingers' knuckles and the thumb.
float roundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    // Distances to the box shrunk by r, negative within it. At the palm's centre they are -0.14
    // and -0.12, so the result is 0.10 + 0.12 = 0.22, the half height.
    const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return r - outside - std::min(std::max(qx, qy), 0.f);
}

float handDistance(float x, float y) {
    const float palm = roundedBox(x, y, 0.52f, 0.70f, 0.24f, 0.22f, 0.10f);
    const float finger = roundedBox(x, y, 0.39f, 0.32f, 0.1f, 0.27f, 0.1f);
    const float knuckles = roundedBox(x, y, 0.60f, 0.50f, 0.16f, 0.08f, 0.07f);
    const float thumb = roundedBox(x, y, 0.25f, 0.62f, 0.12f, 0.08f, 0.08f);
    // The largest value joins the boxes into one shape: a point near the edge of one box but deep
    // inside another counts as deep, so no border is drawn there.
    return std::max({palm, finger, knuckles, thumb});
}

PictureSpec pictureOf(const nlohmann::json& item) {
    PictureSpec spec;
    const auto& size = item.at("size");
    spec.width = size.at(0).get<int>();
    spec.height = size.at(1).get<int>();
    // Checked before any pixel buffer is made; the largest picture takes 4096 * 4096 * 4 bytes, 64
    // MiB.
    if (spec.width < 1 || spec.height < 1 || spec.width > 4096 || spec.height > 4096)
        throw GenError("size must be between 1 and 4096");
    if (item.contains("fill")) spec.fill = colourOf(item["fill"], "fill");
    if (item.contains("shape")) {
        std::string shape = item["shape"].get<std::string>();
        if (shape == "box") spec.shape = Shape::Box;
        else if (shape == "circle") spec.shape = Shape::Circle;
        else if (shape == "hand") spec.shape = Shape::Hand;
        else throw GenError("unknown shape \"" + shape + "\"");
    }
    if (item.contains("border")) spec.border = colourOf(item["border"], "border");
    if (item.contains("borderWidth")) spec.borderWidth = item["borderWidth"].get<int>();
    return spec;
}

Bytes thumbnailOf(const nlohmann::json& item, const std::filesystem::path& outDir) {
    ThumbnailSpec spec;
    const auto& size = item.at("size");
    spec.width = size.at(0).get<int>();
    spec.height = size.at(1).get<int>();
    if (spec.width < 1 || spec.height < 1 || spec.width > 4096 || spec.height > 4096)
        throw GenError("size must be between 1 and 4096");
    if (item.contains("background")) spec.background = colourOf(item["background"], "background");
    if (item.contains("skip")) spec.skip = item["skip"].get<std::vector<std::string>>();
    const std::string model = item.at("model").get<std::string>();
    // Joining an absolute path would replace outDir altogether. The test for two dots is on plain
    // text, so a name such as a..b is refused too.
    if (std::filesystem::path(model).is_absolute() || model.find("..") != std::string::npos)
        throw GenError("model must be a path inside the content");
    std::ifstream in(outDir / model);
    if (!in) throw GenError("no model at " + (outDir / model).string());
    return makeModelThumbnailPng(nlohmann::json::parse(in), spec);
}

void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::error_code ec;
    // The error code is dropped because a missing folder makes the open below fail, and the stream
    // test reports that.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw GenError("cannot write " + file.string());
}

} // namespace

Bytes makeToneWav(float hz, float seconds, int sampleRate) {
    // At least one frame, even for zero or negative seconds. 0.1 s at 22050 Hz gives 2205 frames,
    // and the fade below takes 110; its minimum of 1 avoids a division by zero at low rates.
    const auto frames = std::uint32_t(std::max(1.f, seconds * float(sampleRate)));
    const auto fadeFrames = std::max(1u, std::uint32_t(0.005f * float(sampleRate)));
    Bytes out;
    out.reserve(44 + std::size_t(frames) * 2); // the header and the samples
    putText(out, "RIFF");
    // The RIFF size leaves out its own tag and length field, 8 of the 44 header bytes.
    putLE(out, 36 + frames * 2, 4);
    putText(out, "WAVEfmt ");
    putLE(out, 16, 4);
    putLE(out, 1, 2); // PCM
    putLE(out, 1, 2); // mono
    putLE(out, std::uint32_t(sampleRate), 4);
    putLE(out, std::uint32_t(sampleRate) * 2, 4);
    putLE(out, 2, 2);
    putLE(out, 16, 2);
    putText(out, "data");
    putLE(out, frames * 2, 4);
    const double pi = 3.14159265358979323846;
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The first and last frames are silent. A tone shorter than two fades never reaches full
        // level, as the smaller ramp wins.
        double envelope = std::min({1.0, double(i) / fadeFrames, double(frames - 1 - i) / fadeFrames});
        double sample = std::sin(2.0 * pi * hz * double(i) / sampleRate) * envelope * 0.5;
        // Going through 16 bits keeps the two's complement form of negative samples: -1 is written
        // as 0xFF, 0xFF.
        putLE(out, std::uint32_t(std::uint16_t(std::int16_t(std::lround(sample * 32767.0)))), 2);
    }
    return out;
}

Bytes makePicturePng(const PictureSpec& spec) {
    std::vector<std::uint8_t> pixels(std::size_t(spec.width) * spec.height * 4, 0);
    const float cx = (spec.width - 1) * 0.5f, cy = (spec.height - 1) * 0.5f;
    const float radius = std::min(spec.width, spec.height) * 0.5f;
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            float edgeDistance; // how far inside the shape the pixel lies
            if (spec.shape == Shape::Circle) {
                edgeDistance = radius - std::hypot(float(x) - cx, float(y) - cy);
            } else if (spec.shape == Shape::Hand) {
                // Scaled from the unit square to pixels by the shorter side, so that borderWidth
                // can be compared with it.
                edgeDistance = handDistance(float(x) / float(spec.width), float(y) / float(spec.height)) *
                               float(std::min(spec.width, spec.height));
            } else {
                // The outermost pixels have distance 1, so a box fills the whole picture and a
                // borderWidth of 4 covers columns 0 to 3. A width of zero or less draws no border.
                edgeDistance = float(std::min({x + 1, y + 1, spec.width - x, spec.height - y}));
            }
            if (edgeDistance <= 0.f) continue;
            const Colour& c = edgeDistance <= float(spec.borderWidth) ? spec.border : spec.fill;
            std::copy(c.begin(), c.end(), pixels.begin() + (std::ptrdiff_t(y) * spec.width + x) * 4);
        }
    }
    return encodePng(spec.width, spec.height, pixels);
}

Bytes encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    Bytes out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<Bytes*>(context);
            auto* begin = static_cast<std::uint8_t*>(data);
            bytes->insert(bytes->end(), begin, begin + size);
        },
        &out, width, height, 4, const_cast<std::uint8_t*>(rgba.data()), width * 4);
    // The callback only appends, so an empty result means that the encoder delivered nothing.
    if (out.empty()) throw GenError("cannot encode a picture");
    return out;
}

void generateSection(const nlohmann::json& recipe, std::string_view section, const std::filesystem::path& outDir) {
    if (!recipe.is_object() || !recipe.contains(section)) throw GenError("the recipe has no section \"" + std::string(section) + "\"");
    for (const auto& [path, item] : recipe.at(std::string(section)).items()) {
        std::filesystem::path relative(path);
        if (relative.is_absolute() || path.find("..") != std::string::npos) throw GenError(path + ": path must stay inside the output");
        try {
            if (item.contains("tone")) {
                const auto& tone = item["tone"];
                writeFile(outDir / relative, makeToneWav(tone.at("hz").get<float>(), tone.at("seconds").get<float>()));
            } else if (item.contains("picture")) {
                writeFile(outDir / relative, makePicturePng(pictureOf(item["picture"])));
            } else if (item.contains("thumbnail")) {
                writeFile(outDir / relative, thumbnailOf(item["thumbnail"], outDir));
            } else {
                throw GenError("expected \"tone\", \"picture\" or \"thumbnail\"");
            }
        } catch (const nlohmann::json::exception& e) {
            throw GenError(path + ": " + e.what());
        } catch (const GenError& e) {
            // A throw from one handler isn't caught by its neighbour, so the path is added just
            // once.
            throw GenError(path + ": " + e.what());
        }
    }
}

} // namespace hf::gen
