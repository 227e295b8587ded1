// The SDK's preference and date utilities over the engine's preference storage, and its tolerant
// comparisons of floating-point numbers.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "engine/storage/prefs.h"
#include "sdk/util/nmx_utils.h"
#include "tests/sdk/sdk_test_support.h"

namespace {

using sdk::LocalDateTime;
using sdk::NMXUtils;
using namespace std::chrono;

// Registered during static initialisation, before the tests run; the framework takes ownership and
// deletes the object.
[[maybe_unused]] auto* const dataDirectory = ::testing::AddGlobalTestEnvironment(new sdk_test::TempDataDirectory);

// Builds a wall-clock time with no time zone applied, so the expected values do not depend on
// where the tests run.
LocalDateTime At(int y, unsigned m, unsigned d, int h, int min, int s) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST(NMXUtilsPrefs, ValuesLiveUnderThePrefixedKeyAndAreOnDiskAfterEachWrite) {
    NMXUtils::SavePrefsStringByKeyValue("name", "hero");
    NMXUtils::SavePrefsIntByKeyValue("count", -7);

    // A second Prefs over the same file: a value held only in the shared object's memory would not
    // be found here.
    const engine::storage::Prefs fromDisk(engine::storage::Prefs::defaultFile());
    EXPECT_EQ(fromDisk.getString("Nimbra_name"), "hero");
    EXPECT_EQ(fromDisk.getInt("Nimbra_count", 0), -7);
    EXPECT_FALSE(fromDisk.hasKey("name"));

    EXPECT_EQ(NMXUtils::GetPrefsStringByKey("name", "none"), "hero");
    EXPECT_EQ(NMXUtils::GetPrefsIntByKey("count", 5), -7);
    EXPECT_EQ(NMXUtils::GetPrefsStringByKey("absent", "none"), "none");
    EXPECT_EQ(NMXUtils::GetPrefsIntByKey("absent", 5), 5);
}

// The first call finds nothing, answers true and stores 1; later calls see the 1 and answer false.
TEST(NMXUtilsPrefs, IfFirstCheckIsTrueOnceAndAlsoForAZeroStoredBeforehand) {
    EXPECT_TRUE(NMXUtils::IfFirstCheckPrefs("first_run"));
    EXPECT_FALSE(NMXUtils::IfFirstCheckPrefs("first_run"));
    EXPECT_FALSE(NMXUtils::IfFirstCheckPrefs("first_run"));
    EXPECT_EQ(NMXUtils::GetPrefsIntByKey("first_run", 0), 1);

    // Written straight to the storage, so the prefix must be spelled out. A stored 0 counts as not
    // yet checked, just like an absent key.
    engine::storage::Prefs::shared().setInt("Nimbra_zeroed", 0);
    EXPECT_TRUE(NMXUtils::IfFirstCheckPrefs("zeroed"));
    EXPECT_FALSE(NMXUtils::IfFirstCheckPrefs("zeroed"));
}

TEST(NMXUtilsDates, AnEmptyOrAbsentTextIsTheDefaultDate) {
    NMXUtils::SaveCurrTime2PrefsWithStringDate("empty_date", "");
    EXPECT_EQ(NMXUtils::GetDateTimeFromPrefs("empty_date"), At(1990, 1, 1, 0, 0, 0));
    EXPECT_EQ(NMXUtils::GetDateTimeFromPrefs("never_written"), At(1990, 1, 1, 0, 0, 0));
}

TEST(NMXUtilsDates, DatesRoundTripInTheLocalesGeneralForm) {
    // The times are picked for what a text form can lose: single-digit hours, minutes and seconds,
    // the last second of a day, which a 12-hour form without its day half would confuse with the
    // morning, and midnight on a leap day.
    for (LocalDateTime when : {At(2026, 12, 30, 9, 5, 7), At(1999, 2, 28, 23, 59, 59), At(2024, 2, 29, 0, 0, 0)}) {
        const std::string text = NMXUtils::FormatGeneralDate(when);
        NMXUtils::SaveCurrTime2PrefsWithStringDate("given_date", text);
        EXPECT_EQ(NMXUtils::GetPrefsStringByKey("given_date", ""), text);
        EXPECT_EQ(NMXUtils::GetDateTimeFromPrefs("given_date"), when) << text;
    }
}

TEST(NMXUtilsDates, TheCurrentTimeIsStoredAsTheLocalNow) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become 2026 and December.
    const LocalDateTime expected =
        At(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec);

    NMXUtils::SaveCurrTime2Prefs("now");
    const LocalDateTime stored = NMXUtils::GetDateTimeFromPrefs("now");
    // The expected time was read before the store and cut to whole seconds, so the stored one
    // cannot be earlier; the five seconds allow for a slow run.
    EXPECT_GE(stored, expected);
    EXPECT_LE(stored, expected + seconds{5});

    // Checks the shape only: the pattern would also accept digits that form no real date.
    EXPECT_TRUE(std::regex_match(NMXUtils::GetTodayDataStr(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << NMXUtils::GetTodayDataStr();
}

TEST(NMXUtilsDates, TextThatIsNoDateFailsTheCallWithAFormatError) {
    const std::string valid = NMXUtils::FormatGeneralDate(At(2026, 6, 1, 12, 0, 0));
    // Besides a plain word, these are a date in another form than the general one, a valid date
    // with text after it, a valid date cut in half, and blanks. Blanks are not the empty text, so
    // they throw instead of giving the default date. The valid text comes from the formatter, so
    // the cases built on it fit the locale in use.
    for (const std::string& text : {std::string("tomorrow"), std::string("2026-06-01 12:00:00"), valid + " and more",
                                    valid.substr(0, valid.size() / 2), std::string("   ")}) {
        NMXUtils::SaveCurrTime2PrefsWithStringDate("bad_date", text);
        EXPECT_THROW(NMXUtils::GetDateTimeFromPrefs("bad_date"), sdk::DateFormatError) << '"' << text << '"';
    }
}

TEST(NMXUtilsCompare, DifferencesBelowOneMillionthAreEqualWithStrictBounds) {
    struct Case {
        double a, b;
        bool equal;
        bool floatsEqual; // 0.000001 as a float lies just below the bound
    };
    // 1.0 and 1.0000009 differ by 0.0000009 and are equal; 1.000002 differs by 0.000002 and is
    // not. A difference of exactly 0.000001 is already unequal for doubles. Unequal pairs come in
    // both orders, because a comparison that forgot the sign of the difference would pass in one
    // of them.
    for (const Case& c : {Case{1.0, 1.0000009, true, true}, Case{1.0000009, 1.0, true, true},
                          Case{1.0, 1.000002, false, false}, Case{1.000002, 1.0, false, false},
                          Case{0.000001, 0.0, false, true}, Case{0.0, 0.000001, false, true},
                          Case{0.0000011, 0.0, false, false}, Case{0.0000009, 0.0, true, true},
                          Case{-5.0, -5.0, true, true}}) {
        EXPECT_EQ(NMXUtils::equalDouble(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(NMXUtils::FloatEqual(float(c.a), float(c.b)), c.floatsEqual) << c.a << " vs " << c.b << " as floats";
    }
}

} // namespace
