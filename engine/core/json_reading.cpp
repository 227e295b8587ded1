/*
 * Parses JSON with a limit on nesting and converts JSON numbers to int without silent loss. Both
 * parseJson overloads go through parseBounded, where the library's event parser drives
 * DepthBoundBuilder, which counts the open arrays and objects and forwards each event to the
 * library's document builder. Malformed text, excessive depth and unsuitable numbers all surface
 * as the library's exceptions.
 */
#include "engine/core/json_reading.h"

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

using Json = nlohmann::json;

// The library's own document builder, with a depth count in front of it.
class DepthBoundBuilder {
public:
    // `true` makes the builder throw on a parse error, which is why parseBounded can ignore the
    // result of sax_parse.
    explicit DepthBoundBuilder(Json& result) : builder_(result, true) {}

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return builder_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return builder_.string(value); }
    bool binary(Json::binary_t& value) { return builder_.binary(value); }
    bool key(Json::string_t& value) { return builder_.key(value); }
    bool start_object(std::size_t size) {
        // Counted before the builder sees the event, so a level beyond the limit is never added to
        // the document.
        enter();
        return builder_.start_object(size);
    }
    bool end_object() {
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t size) {
        enter();
        return builder_.start_array(size);
    }
    bool end_array() {
        --depth_;
        return builder_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        return builder_.parse_error(position, token, error);
    }

private:
    void enter() {
        // Depth is what is open at once: [[1],[2]] reaches 2, not 3. A depth of exactly
        // kMaxJsonDepth still passes.
        if (++depth_ > kMaxJsonDepth)
            throw Json::out_of_range::create(
                408, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels of arrays and objects",
                nullptr);
    }

    nlohmann::detail::json_sax_dom_parser<Json> builder_;
    std::size_t depth_ = 0;
};

template <class Input>
Json parseBounded(Input first, Input last) {
    Json result;
    DepthBoundBuilder builder(result);
    // Parses strictly: empty input, or text left over after the document, is an error.
    Json::sax_parse(first, last, &builder);
    return result;
}

} // namespace

Json parseJson(std::string_view text) { return parseBounded(text.begin(), text.end()); }
Json parseJson(std::span<const std::uint8_t> bytes) { return parseBounded(bytes.begin(), bytes.end()); }

} // namespace engine

namespace engine {

int wholeInt(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Asked first because is_number_integer() is also true for unsigned values, and reading
    // 18446744073709551615 as signed would turn it into -1.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= kMin && n <= kMax) return static_cast<int>(n);
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // 2e3 becomes 2000, while 2.5 falls through to the range error. The limits are tested
        // before the cast, which is undefined for a value outside int; NaN fails the comparisons.
        if (d >= kMin && d <= kMax && std::trunc(d) == d) return static_cast<int>(d);
    } else {
        throw nlohmann::json::type_error::create(302, std::string("expected a whole number, got ") + value.type_name(),
                                                 &value);
    }
    throw nlohmann::json::out_of_range::create(406, "the number " + value.dump() + " does not fit a 32-bit whole number",
                                               &value);
}

} // namespace engine
