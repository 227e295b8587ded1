/*
 * Turns the command line into either a full set of options, a request for help or one error text.
 * Arguments are read from left to right and the first problem ends the parsing. The key text is
 * split at its commas and each piece is read as a single byte.
 */
#include "pack_options.h"

#include "pack_texts.h"

#include <charconv>

namespace hf::pack {
namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<std::uint8_t> parseByte(std::string_view text) {
    text = trim(text);
    int base = 10;
    // A lone "0x" is too short to count as a prefix. It is read as decimal, stops at the x and is
    // refused.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must use up the whole text and fit a byte, so "12a", "256" and "-1" are all
    // refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::optional<std::array<std::uint8_t, 4>> parseKey(std::string_view text) {
    std::array<std::uint8_t, 4> key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == key.size();
        // Only the fourth piece may lack a comma after it: "1,2,3" fails at the third piece,
        // "1,2,3,4,5" at the fourth.
        if (last != (comma == std::string_view::npos)) return std::nullopt; // too few or too many bytes
        auto byte = parseByte(text.substr(0, comma));
        if (!byte) return std::nullopt;
        key[i] = *byte;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return key;
}

ParsedArguments parseArguments(std::span<const std::string_view> args, const std::array<std::uint8_t, 4>& defaultKey) {
    ParsedArguments result;
    std::optional<std::string_view> in, out, key;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Help wins over missing options but not over an earlier mistake. Directly after an option
        // such as --in it is taken as that option's value.
        if (arg == names::kHelp) {
            result.help = true;
            return result;
        }
        // Pointing at the matching variable lets the three options share the checks for a missing
        // or repeated value.
        std::optional<std::string_view>* slot = arg == names::kIn ? &in : arg == names::kOut ? &out : arg == names::kKey ? &key : nullptr;
        if (!slot) {
            result.error = messages::unknownArgument(arg);
            return result;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            result.error = messages::missingValue(arg);
            return result;
        }
        if (*slot) {
            result.error = messages::repeatedOption(arg);
            return result;
        }
        *slot = args[++i];
    }
    if (!in) {
        result.error = messages::missingOption(names::kIn);
        return result;
    }
    if (!out) {
        result.error = messages::missingOption(names::kOut);
        return result;
    }
    PackOptions options{std::filesystem::path(*in), std::filesystem::path(*out), defaultKey};
    if (key) {
        auto parsed = parseKey(*key);
        if (!parsed) {
            result.error = messages::badKey(*key);
            return result;
        }
        options.key = *parsed;
    }
    result.options = std::move(options);
    return result;
}

} // namespace hf::pack
