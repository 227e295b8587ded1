#pragma once
// Small static helpers of the SDK bridge: values in the engine's preference storage under keys
// with the SDK's prefix, dates kept there as text in the current locale's general form,
// tolerant comparison of floating-point numbers, and opening a web address.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace sdk {

// A date and time on the local clock, to the second.
using LocalDateTime = std::chrono::local_seconds;

// A stored date text that is not a date and time in the current locale's form.
class DateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NMXUtils {
public:
    // Every write is saved to disk before it returns.
    static void SavePrefsStringByKeyValue(const std::string& _key, const std::string& _newValue);
    static void SavePrefsIntByKeyValue(const std::string& _key, std::int32_t _newValue);
    static std::string GetPrefsStringByKey(const std::string& _key, const std::string& _defaultValue);
    static std::int32_t GetPrefsIntByKey(const std::string& _key, std::int32_t _defaultValue);
    // True when the key held 0 (or nothing); it holds 1 afterwards.
    static bool IfFirstCheckPrefs(const std::string& _key);

    static void SaveCurrTime2Prefs(const std::string& _key);
    static void SaveCurrTime2PrefsWithStringDate(const std::string& _key, const std::string& _dateStr);
    // An empty (or absent) text gives DefaultDate(); any other text that is not a date and time
    // in the current locale's general form throws DateFormatError.
    static LocalDateTime GetDateTimeFromPrefs(const std::string& _key);
    static std::string GetTodayDataStr();

    // True when -0.000001 < a - b < 0.000001. FloatEqual takes the difference in single
    // precision and compares it in double precision.
    static bool equalDouble(double a, double b);
    static bool FloatEqual(float a, float b);

    static void OpenBrowserUrl(const std::string& _url);

    // 1990-01-01 00:00:00.
    static LocalDateTime DefaultDate();
    // A local date and time in the current locale's general form, and back; ParseGeneralDate
    // throws DateFormatError on anything else.
    static std::string FormatGeneralDate(LocalDateTime when);
    static LocalDateTime ParseGeneralDate(const std::string& text);
};

} // namespace sdk
