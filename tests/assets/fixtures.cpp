/*
 * Builds WAV, PNG and OBJ content in memory and writes files for the tests. makePng and the tests
 * both take pixel values from expectedPixelChannel, so a decoded picture can be checked without
 * stored data.
 */
#include "fixtures.h"

#include <stb_image_write.h>

#include <fstream>

namespace hf::test {
namespace {

// Low byte first, as RIFF requires: 22050 = 0x5622 goes out as 22 56.
void put16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Reads exactly four characters, hence the trailing space in "fmt ".
void putTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

Bytes makeWav(int channels, int sampleRate, int bitsPerSample, std::uint32_t frames) {
    const std::uint32_t bytesPerSample = static_cast<std::uint32_t>(bitsPerSample / 8);
    // 441 frames of 2 channels at 16 bits take 441 * 2 * 2 = 1764 bytes.
    const std::uint32_t dataSize = frames * static_cast<std::uint32_t>(channels) * bytesPerSample;
    Bytes out;
    putTag(out, "RIFF");
    // Counts what follows this field: 36 more header bytes plus the data. For 1764 data bytes that
    // is 1800, in a file of 1808.
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, 22050 * 2 * 2 = 88200 for that clip; the next field is the size of one
    // frame, 4.
    put32(out, static_cast<std::uint32_t>(sampleRate) * static_cast<std::uint32_t>(channels) * bytesPerSample);
    put16(out, static_cast<std::uint16_t>(static_cast<std::uint32_t>(channels) * bytesPerSample));
    put16(out, static_cast<std::uint16_t>(bitsPerSample));
    putTag(out, "data");
    put32(out, dataSize);
    // The bytes step by 7 and wrap at 256: 0, 7, 14, and at index 37 259 - 256 = 3.
    for (std::uint32_t i = 0; i < dataSize; ++i) out.push_back(static_cast<std::uint8_t>(i * 7));
    return out;
}

std::uint8_t expectedPixelChannel(int x, int y, int channel) {
    switch (channel) {
    // Fits a byte up to x = 6 (240); x = 7 gives 280, which is stored as 24.
    case 0: return static_cast<std::uint8_t>(x * 40);
    case 1: return static_cast<std::uint8_t>(y * 40);
    case 2: return 200;
    default: return static_cast<std::uint8_t>(255 - x - y);
    }
}

Bytes makePng(int width, int height) {
    Bytes pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) pixels.push_back(expectedPixelChannel(x, y, c));
    Bytes png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // Appends, so output that arrives in several pieces is joined. The lambda captures
            // nothing because it must convert to a plain function pointer; the vector comes in
            // through context.
            auto* out = static_cast<Bytes*>(context);
            auto* bytes = static_cast<std::uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

std::string quadObj() {
    return "# a unit quad\n"
           "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
           "vn 0 0 -1\n"
           "f 1/1/1 2/2/1 3/3/1 4/4/1\n";
}

void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so its buffer is flushed before
    // the function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> entriesOf(const std::filesystem::path& dir) {
    // A set, because directory_iterator gives no fixed order. Subfolders are named but not
    // entered.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    writeFile(file, Bytes(text.begin(), text.end()));
}

} // namespace hf::test
