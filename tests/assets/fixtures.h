#pragma once
// Small generated asset files for the tests.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace hf::test {

using Bytes = std::vector<std::uint8_t>;

// A PCM WAV file of `frames` frames whose samples count up from 0.
Bytes makeWav(int channels, int sampleRate, int bitsPerSample, std::uint32_t frames);

// A PNG of width x height RGBA pixels; pixel (x, y) is (x*40, y*40, 200, 255 - x - y).
Bytes makePng(int width, int height);
std::uint8_t expectedPixelChannel(int x, int y, int channel);

// A unit quad in the z = 0 plane: one face of four corners, each with a uv, sharing one normal.
std::string quadObj();

// Names of the entries of a directory.
std::set<std::string> entriesOf(const std::filesystem::path& dir);

void writeFile(const std::filesystem::path& file, const Bytes& bytes);
void writeFile(const std::filesystem::path& file, const std::string& text);

} // namespace hf::test
