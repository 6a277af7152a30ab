#pragma once

#include <cstdint>
#include <string>

/// Durations in seconds, and counts of days, as the player reads them.
namespace Brask::DateFormatHelper {

// In words, from the largest unit present.
/// "2h".
std::string FormatMaxUnitDayOutOne(int64_t t);
/// "2h5m"; minutes and seconds under an hour.
std::string FormatMaxUnitDayOutTwo(int64_t t);
/// The same with the numbers, or all of it, marked green.
std::string FormatColorMaxUnitDayOutTwo(int64_t t);
std::string FormatColorMaxUnitDayOutTwoEx(int64_t t);
/// Down to the seconds.
std::string FormatRemainTime(int64_t t);

// Like a clock.
/// Minutes and seconds, hours and minutes, or days and hours.
std::string FormatMaxUnitTimeOutTwo(int64_t t);
/// "01:01:01"; whole days are dropped.
std::string FormatRemainTimeOnlySymbol(int64_t t);
/// The hours are left out when there are none, unless `showHour`.
std::string FormatTime(int seconds, bool showHour);
/// Three units with their Chinese or English letters, whatever the language.
std::string FormatDateTime(int seconds, bool cn);

/// The number's word; empty outside 1 to 10.
std::string FormatCaseOneToTen(int n);
/// Two words from 11 on: "Ten" "One", "Two" "Ten", "Two" "Three".
std::string FormatCaseDayNum(int n);
/// Day 1 is today.
std::string FormatDateDayNum(int n);

} // namespace Brask::DateFormatHelper
