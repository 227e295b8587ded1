#pragma once
// Whether the device has a notch at the top of its screen, from its model text and, when the
// model says nothing certain, from the screen's shape.
#include <optional>
#include <string_view>

namespace game {

// The model text's numbers after the model token decide for the phones they name; every other
// case falls back to the aspect test (height / width above 1.95).
bool IsNotchedDevice(std::string_view model, int screenWidth, int screenHeight);

// A 32-bit decimal integer with optional surrounding white space and an optional sign; none for
// anything else (empty text, other characters, out of range).
std::optional<int> ParseInt32(std::string_view text);

} // namespace game
