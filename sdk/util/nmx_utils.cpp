#include "sdk/util/nmx_utils.h"

#include <langinfo.h>
#include <locale.h>

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/storage/prefs.h"
#include "sdk/util/sdk_texts.h"
#include "sdk/util/url_opener.h"

namespace sdk {
namespace {

namespace t = texts::utils;

std::string PrefixedKey(const std::string& key) { return std::string(texts::NMXStringPrefs::PrefsPrefix) + key; }

engine::storage::Prefs& Store() { return engine::storage::Prefs::shared(); }

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The current locale's general date-and-time form (its "%c"), spelt out in conversion
// specifiers: std::get_time does not read "%c" itself.
std::string GeneralDateTimeFormat() {
    const std::string name = std::locale().name();
    if (locale_t named = newlocale(LC_TIME_MASK, name == "*" ? "" : name.c_str(), locale_t(0))) {
        std::string format = nl_langinfo_l(D_T_FMT, named);
        freelocale(named);
        if (!format.empty()) return format;
    }
    return t::kGeneralDateTime;
}

std::string Format(const std::tm& when, const std::string& format) {
    std::ostringstream out;
    out.imbue(std::locale());
    out << std::put_time(&when, format.c_str());
    return out.str();
}

std::tm ToTm(LocalDateTime when) {
    using namespace std::chrono;
    const local_days day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{when - day};
    std::tm out{};
    out.tm_year = int(date.year()) - 1900;
    out.tm_mon = int(unsigned(date.month())) - 1;
    out.tm_mday = int(unsigned(date.day()));
    out.tm_hour = int(time.hours().count());
    out.tm_min = int(time.minutes().count());
    out.tm_sec = int(time.seconds().count());
    out.tm_wday = int(weekday{day}.c_encoding());
    out.tm_yday = int((day - local_days{date.year() / January / 1}).count());
    out.tm_isdst = -1;
    return out;
}

} // namespace

void NMXUtils::SavePrefsStringByKeyValue(const std::string& _key, const std::string& _newValue) {
    Store().setString(PrefixedKey(_key), _newValue);
}

void NMXUtils::SavePrefsIntByKeyValue(const std::string& _key, std::int32_t _newValue) {
    Store().setInt(PrefixedKey(_key), _newValue);
}

std::string NMXUtils::GetPrefsStringByKey(const std::string& _key, const std::string& _defaultValue) {
    return Store().getString(PrefixedKey(_key), _defaultValue);
}

std::int32_t NMXUtils::GetPrefsIntByKey(const std::string& _key, std::int32_t _defaultValue) {
    return Store().getInt(PrefixedKey(_key), _defaultValue);
}

bool NMXUtils::IfFirstCheckPrefs(const std::string& _key) {
    const std::int32_t before = GetPrefsIntByKey(_key, 0);
    SavePrefsIntByKeyValue(_key, 1);
    return before == 0;
}

void NMXUtils::SaveCurrTime2Prefs(const std::string& _key) {
    SavePrefsStringByKeyValue(_key, Format(LocalNow(), GeneralDateTimeFormat()));
}

void NMXUtils::SaveCurrTime2PrefsWithStringDate(const std::string& _key, const std::string& _dateStr) {
    SavePrefsStringByKeyValue(_key, _dateStr);
}

LocalDateTime NMXUtils::GetDateTimeFromPrefs(const std::string& _key) {
    const std::string text = GetPrefsStringByKey(_key, std::string(texts::kSharedDefaultText));
    if (text.empty()) return DefaultDate();
    return ParseGeneralDate(text);
}

std::string NMXUtils::GetTodayDataStr() { return Format(LocalNow(), t::kTodayFormat); }

bool NMXUtils::equalDouble(double a, double b) {
    const double difference = a - b;
    return difference > -0.000001 && difference < 0.000001;
}

bool NMXUtils::FloatEqual(float a, float b) {
    const float difference = a - b;
    return double(difference) > -0.000001 && double(difference) < 0.000001;
}

void NMXUtils::OpenBrowserUrl(const std::string& _url) { OpenUrl(_url); }

LocalDateTime NMXUtils::DefaultDate() {
    using namespace std::chrono;
    return local_days{year{1990} / January / 1} + seconds{0};
}

std::string NMXUtils::FormatGeneralDate(LocalDateTime when) { return Format(ToTm(when), GeneralDateTimeFormat()); }

LocalDateTime NMXUtils::ParseGeneralDate(const std::string& text) {
    using namespace std::chrono;
    // std::get_time stops quietly when the text ends before the format does, so both end in a
    // mark: a text cut short then fails on the mark, and one with more after the date keeps
    // something unread.
    constexpr char kEndMark = '\x1f';
    std::istringstream in(text + kEndMark);
    in.imbue(std::locale());
    std::tm parsed{};
    const std::string format = GeneralDateTimeFormat() + kEndMark;
    in >> std::get_time(&parsed, format.c_str());
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) throw DateFormatError(std::string(t::kNotADate) + text);
    const year_month_day date{year{parsed.tm_year + 1900}, month{unsigned(parsed.tm_mon + 1)},
                              day{unsigned(parsed.tm_mday)}};
    const bool timeOk = parsed.tm_hour >= 0 && parsed.tm_hour < 24 && parsed.tm_min >= 0 && parsed.tm_min < 60 &&
                        parsed.tm_sec >= 0 && parsed.tm_sec < 61;
    if (!date.ok() || !timeOk) throw DateFormatError(std::string(t::kNotADate) + text);
    return local_days{date} + hours{parsed.tm_hour} + minutes{parsed.tm_min} + seconds{parsed.tm_sec};
}

} // namespace sdk
