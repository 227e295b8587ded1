#pragma once
// Member names of the SDK's enums, both ways. Several enums cross to the SDK as their member
// names and some come back as names, so each enum has one table of {value, name}.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace sdk {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialised for each enum with `static constexpr std::array members`.
template <class E>
struct EnumTable;

// The member name, or nothing for a value that no member has.
template <class E>
constexpr std::optional<std::string_view> memberName(E value) {
    for (const auto& m : EnumTable<E>::members)
        if (m.value == value) return m.name;
    return std::nullopt;
}

// The member name, or the value in decimal when no member has it.
template <class E>
std::string nameOrNumber(E value) {
    if (auto name = memberName(value)) return std::string(*name);
    return std::to_string(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// Text made only of decimal digits, as a 32-bit value; nothing for anything else.
inline std::optional<std::int32_t> parseDecimalDigits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A member name matched exactly (with case), or decimal digits taken as that value, whether or
// not a member has it.
template <class E>
std::optional<E> parseNameOrNumber(std::string_view text) {
    for (const auto& m : EnumTable<E>::members)
        if (m.name == text) return m.value;
    if (auto number = parseDecimalDigits(text)) return static_cast<E>(*number);
    return std::nullopt;
}

// As parseNameOrNumber, but only values that a member has.
template <class E>
std::optional<E> parseMember(std::string_view text) {
    auto value = parseNameOrNumber<E>(text);
    if (value && memberName(*value)) return value;
    return std::nullopt;
}

} // namespace sdk
