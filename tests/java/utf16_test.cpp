/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions: well-formed text must survive
 * a round trip, and ill-formed input becomes U+FFFD instead of failing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/java/utf16.h"

namespace {

using engine::java::utf16ToUtf8;
using engine::java::utf8ToUtf16;

TEST(Utf16, WellFormedTextRoundTrips) {
    // The explicit length 10 keeps the embedded zero, at which a plain literal would end.
    const std::vector<std::string> texts = {
        "", "plain", std::string("nul\0inside", 10), "\xC3\xBC", "\xE2\x82\xAC", "\xF0\x9F\x98\x80 emoji",
        "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF",
    };
    for (const auto& text : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    // Checks the surrogate pair itself, since a round trip would also pass if both directions
    // shared an error.
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
}

TEST(Utf16, IllFormedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    // Decoding resumes at the next byte, so the three bytes of an encoded surrogate give three
    // replacements.
    const std::vector<Case> cases = {
        {"a\x80" "b", u"a\xFFFD" "b"},             // stray continuation byte
        {"\xC3", u"\xFFFD"},                         // truncated sequence
        {"\xC0\xAF", u"\xFFFD\xFFFD"},               // overlong '/'
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},     // encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"}, // past U+10FFFF
        {"\xFF", u"\xFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToUtf16(c.in), c.out) << c.in;
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(utf16ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

} // namespace
