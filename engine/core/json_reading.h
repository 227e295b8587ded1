#pragma once
// Reading JSON text from outside (files, archives, stored records) with a bound on nesting.
//
// The parser itself does not recurse, but everything after it does (dumping a value into an
// error line, copying it, walking a scene's objects), so text nested deeper than any file of
// ours needs is refused while it is read, before any of that can overflow the stack.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// Deepest nesting of arrays and objects accepted: the shipped scenes nest about a dozen levels.
inline constexpr std::size_t kMaxJsonDepth = 256;

// Parses `text`. Throws nlohmann::json::exception for every fault: parse_error for bad syntax
// or invalid UTF-8, out_of_range for a number that does not fit a double or nesting deeper
// than kMaxJsonDepth. Callers catch nlohmann::json::exception, never one kind of it alone.
nlohmann::json parseJson(std::string_view text);
nlohmann::json parseJson(std::span<const std::uint8_t> bytes);

} // namespace engine

namespace engine {

// A stored whole number that must fit an int: an integer, or a number with no fraction, inside
// int's range. Throws nlohmann::json::type_error when it is not a number and out_of_range when
// it is not whole or does not fit, so such a value makes its file unreadable instead of being
// silently turned into another number.
int wholeInt(const nlohmann::json& value);

} // namespace engine
