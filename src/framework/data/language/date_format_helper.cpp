/*
 * Turns a number of seconds into text, either with unit words from the language table or as digits
 * between separators. PartsOf splits the number, LargestUnit or FirstOfTwoUnits picks the unit to
 * start from, and InWords fills a pattern from there down. The last functions put small numbers
 * and days into words by table keys.
 */
#include "framework/data/language/date_format_helper.h"

#include "framework/data/language/language_table.h"

#include <array>

namespace Brask::DateFormatHelper {
namespace {

// The values are also indexes into PartsOf, the keys of InWords and the pattern arrays, so the
// order from largest to smallest must stay.
enum Unit { Days, Hours, Minutes, Seconds };

constexpr int64_t MINUTE = 60, HOUR = 3600, DAY = 86400;

// 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
std::array<int64_t, 4> PartsOf(int64_t t) {
    return {t / DAY, t % DAY / HOUR, t % HOUR / MINUTE, t % MINUTE};
}

int LargestUnit(int64_t t) {
    return t >= DAY ? Days : t >= HOUR ? Hours : t >= MINUTE ? Minutes : Seconds;
}

int FirstOfTwoUnits(int64_t t) {
    // Stops at Minutes so that a second unit always follows: 45 seconds start at 0 minutes.
    return std::min<int>(LargestUnit(t), Minutes);
}

/// Fills `format` with each unit's number and word, from `first` down.
std::string InWords(std::string_view format, int64_t t, int first, const char* hoursKey = "Hours") {
    const std::array keys{"Day", hoursKey, "Minute", "Second"};
    Args args;
    // Adds a pair for each unit down to seconds, and the pattern decides how many are shown. For
    // 7384 the pairs are 2 hours, 3 minutes and 4 seconds, of which "{0}{1}" uses the hours alone.
    for (int unit = first; unit <= Seconds; ++unit) {
        args.Add(PartsOf(t)[unit]);
        args.Add(TDLanguageTable::Get(keys[unit]));
    }
    return FormatArgs(format, args);
}

std::string TwoDigits(int64_t number) {
    return FormatValue(number, "D2");
}

} // namespace

std::string FormatMaxUnitDayOutOne(int64_t t) {
    return InWords("{0}{1}", t, LargestUnit(t));
}

std::string FormatMaxUnitDayOutTwo(int64_t t) {
    return InWords("{0}{1}{2}{3}", t, FirstOfTwoUnits(t));
}

std::string FormatColorMaxUnitDayOutTwo(int64_t t) {
    return InWords("[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}", t, FirstOfTwoUnits(t));
}

std::string FormatColorMaxUnitDayOutTwoEx(int64_t t) {
    return InWords("[a1ee3e]{0}{1}{2}{3}[-]", t, FirstOfTwoUnits(t), "HoursEx");
}

std::string FormatRemainTime(int64_t t) {
    // Indexed by the largest unit: days need four pairs, seconds just one, which matches the pairs
    // that InWords adds.
    constexpr std::array FORMATS{"{0}{1}{2}{3}{4}{5}{6}{7}", "{0}{1}{2}{3}{4}{5}", "{0}{1}{2}{3}", "{0}{1}"};
    return InWords(FORMATS[LargestUnit(t)], t, LargestUnit(t), "HoursEx");
}

std::string FormatMaxUnitTimeOutTwo(int64_t t) {
    const int first = FirstOfTwoUnits(t);
    // Days are not padded: 93784 gives "1:02" in days and hours, 7384 gives "02:03" in hours and
    // minutes.
    return Format(first == Days ? "{0}:{1:D2}" : "{0:D2}:{1:D2}", PartsOf(t)[first], PartsOf(t)[first + 1]);
}

std::string FormatRemainTimeOnlySymbol(int64_t t) {
    const auto parts = PartsOf(t);
    return Format("{0:00}:{1:00}:{2:00}", parts[Hours], parts[Minutes], parts[Seconds]);
}

std::string FormatTime(int seconds, bool showHour) {
    const auto parts = PartsOf(seconds);
    const std::string minutesOn = Format("{0}:{1}", TwoDigits(parts[Minutes]), TwoDigits(parts[Seconds]));
    // Hours come from the whole time and not from `parts`, so they run past a day: 93784 gives
    // "26:03:04". Without showHour, 184 gives "03:04".
    return showHour || seconds / HOUR != 0 ? Format("{0}:{1}", TwoDigits(seconds / HOUR), minutesOn) : minutesOn;
}

std::string FormatDateTime(int seconds, bool cn) {
    // Never beyond Hours, so three parts can be read from here on. The same 0 or 1 picks the
    // pattern: 7384 gives "02h03m04s" in English.
    const int first = seconds >= DAY ? Days : Hours;
    const std::array chinese{"{0}天{1}时{2}分", "{0}时{1}分{2}秒"}, english{"{0}d{1}h{2}m", "{0}h{1}m{2}s"};
    const auto parts = PartsOf(seconds);
    return Format((cn ? chinese : english)[first], TwoDigits(parts[first]), TwoDigits(parts[first + 1]),
                  TwoDigits(parts[first + 2]));
}

std::string FormatCaseOneToTen(int n) {
    constexpr std::array KEYS{"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    // A number outside 1 to 10 gives empty text, which also keeps the index within KEYS.
    return n >= 1 && n <= 10 ? TDLanguageTable::Get(KEYS[n - 1]) : "";
}

std::string FormatCaseDayNum(int n) {
    if (n <= 10) return FormatCaseOneToTen(n);
    // Two words from the same ten keys: 13 gives Ten and Three, 30 gives Three and Ten, 25 gives
    // Two and Five.
    return FormatCaseOneToTen(n < 20 ? 10 : n / 10) + FormatCaseOneToTen(n % 10 == 0 ? 10 : n % 10);
}

std::string FormatDateDayNum(int n) {
    if (n == 1) return TDLanguageTable::Get("UI_Summon_Today");
    if (n == 2) return TDLanguageTable::Get("UI_Summon_Tomorrow");
    // Day 1 is today, so the days still to go are one fewer: 4 is shown with the word for 3.
    return TDLanguageTable::GetFormat("UI_Summon_Days", FormatCaseDayNum(n - 1));
}

} // namespace Brask::DateFormatHelper
