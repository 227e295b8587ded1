#pragma once
// The command line of hf_pack.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hf::pack {

struct PackOptions {
    std::filesystem::path in;
    std::filesystem::path out;
    std::array<std::uint8_t, 4> key{};
};

struct ParsedArguments {
    std::optional<PackOptions> options; // set when the arguments are good
    bool help = false;                  // --help was asked for
    std::string error;                  // why they are not
};

// "0xAA,0xBB,0xCC,0xDD" (hex with 0x, or decimal, spaces allowed around each byte).
std::optional<std::array<std::uint8_t, 4>> parseKey(std::string_view text);

// The arguments after the program name; `defaultKey` applies when --key is not given.
ParsedArguments parseArguments(std::span<const std::string_view> args, const std::array<std::uint8_t, 4>& defaultKey);

} // namespace hf::pack
