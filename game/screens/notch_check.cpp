/*
 * Decides whether a device is notched by replacing the model token with the shared default text,
 * splitting the result at commas and reading the first two pieces as major and minor numbers.
 * Pairs that the rules name are settled directly; the rest, including unreadable numbers, falls to
 * the height-to-width test. No state is kept between calls.
 */
#include "game/screens/notch_check.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/texts.h"
#include "sdk/util/sdk_texts.h"

namespace game {
namespace {

constexpr float kNotchedAspect = 1.95f;

bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The token must not be empty, or the search would never move forward.
std::string replaceAll(std::string_view text, std::string_view token, std::string_view replacement) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, from)) {
        out.append(text.substr(from, at - from)).append(replacement);
        from = at + token.size();
    }
    out.append(text.substr(from));
    return out;
}

// The pieces are views into the given text, which must outlive them. Text with n commas gives n +
// 1 pieces, so even empty text yields one and parts[0] exists.
std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

bool tallScreen(int width, int height) { return float(height) / float(width) > kNotchedAspect; }

} // namespace

std::optional<int> ParseInt32(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Read the magnitude wide enough for -2147483648, then range-check with the sign.
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Testing after each digit stops a long number before 64 bits can overflow. 2147483648
        // passes here for the sake of the negative limit; without a minus sign the later check
        // refuses it.
        if (magnitude > std::int64_t(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(value);
}

bool IsNotchedDevice(std::string_view model, int screenWidth, int screenHeight) {
    if (model.find(texts::kNotchModelToken) == std::string_view::npos) return tallScreen(screenWidth, screenHeight);

    const std::string numbers = replaceAll(model, texts::kNotchModelToken, sdk::texts::kSharedDefaultText);
    const std::vector<std::string_view> parts = splitAtCommas(numbers);
    const std::optional<int> major = ParseInt32(parts[0]);
    const std::optional<int> minor = major && parts.size() > 1 ? ParseInt32(parts[1]) : std::nullopt;
    if (major && minor) {
        // Major 12 is settled here without the screen test: 12,1 is notched and 12,8 is not.
        if (*major == 12) return *minor != 8;
        if (*major == 10 && (*minor == 3 || *minor == 6)) return true;
        if (*major > 10 && *major != 12) return true;
    }
    return tallScreen(screenWidth, screenHeight);
}

} // namespace game
