/*
 * Converts between ticks, `DateTime` and decimal texts, and compares stored dates with the wall
 * clock. The conversions keep no state, while the day checks read a date from the preferences and
 * write today's. Local and UTC stamps go through the same arithmetic and differ just in the clock
 * they are given, so the two kinds must not be mixed.
 */
#include "framework/runtime/timing/time_stamps.h"

#include "base/console.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/wall_clock.h"
#include "engine/host/preferences.h"

#include <chrono>
#include <limits>

namespace Brask {
namespace {

std::string Rounded(double count) {
    // `nearbyint` does the rounding, by default with halves to the even number, so 2.5 gives 2;
    // the truncation after it just changes the type.
    return std::to_string(TruncateToLong(std::nearbyint(count)));
}

void StoreToday(const std::string& key) {
    Preferences::SetString(key, WallClock::Today().ToString("yyyy-MM-dd"));
}

} // namespace

namespace CustomExtensions {

int64_t CurrentTimeMillis() {
    return CurrentTimeMillis(WallClock::UtcNow().ticks());
}
int64_t CurrentTimeMillis(int64_t ticks) {
    return (ticks - Jan1st1970Ms) / TimeSpan::kTicksPerMillisecond;
}

std::string GetTimeStamp() {
    return GetTimeStamp(WallClock::Now());
}
std::string GetTimeStamp(DateTime dt) {
    return Rounded((dt - DateTime::UnixEpoch()).TotalMilliseconds());
}
std::string GetTimeStampUni() {
    return GetTimeStamp(WallClock::UtcNow());
}
std::string GetTimeStampUniSec() {
    return Rounded((WallClock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
}

DateTime GetTimeFromTimestamp(std::string_view timestamp) {
    // In milliseconds this lies past the year 9999, yet in ticks it is 3e18, which still fits in
    // 64 bits. Without the clamp a long number could overflow the multiplication below.
    constexpr int64_t BEYOND_THE_CALENDAR = 300'000'000'000'000;
    const int64_t milliseconds = std::clamp(ParseLong(timestamp), -BEYOND_THE_CALENDAR, BEYOND_THE_CALENDAR);
    return DateTime::UnixEpoch() + TimeSpan{milliseconds * TimeSpan::kTicksPerMillisecond};
}

int64_t GetSecFromTimestamps(std::string_view timestamp) {
    // Expects a local stamp, as `GetTimeStamp` makes; a UTC one would be off by the zone's offset.
    // The division cuts towards zero, so 1.5 seconds ahead gives -1.
    return (WallClock::Now() - GetTimeFromTimestamp(timestamp)).ticks / TimeSpan::kTicksPerSecond;
}

std::string GetTimeStampAfterSec(std::string_view timestamp, int sec) {
    return GetTimeStamp(GetTimeFromTimestamp(timestamp).AddSeconds(sec));
}

int CheckIsNewDay(const std::string& dayKey) {
    const std::string stored = Preferences::GetString(dayKey);
    const std::optional<DateTime> date = DateTime::TryParse(stored);
    const int days = date ? (WallClock::Today() - *date).Days() : stored.empty() ? 999999 : -1;
    // Writing today's date uses up the answer: a second call on the same day gives 0.
    if (!date || days >= 1) StoreToday(dayKey);
    return days;
}

void ProcessFuncRunTime(std::string_view tag, const Action& run) {
    // The steady clock is not moved by changes to the system time. If `run` throws, nothing is
    // logged.
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    Console::Info(Format("{0} 运行用时 : {1} ", tag, elapsed.count()));
}

} // namespace CustomExtensions

namespace TimeHelper {

DateTime TicksToDateTime(std::string_view target) {
    return target.empty() ? DateTime() : DateTime(ParseLong(target));
}

int64_t PassSecond(std::string_view target) {
    // Counting from the year 1 would give over 60 billion seconds, too many for a caller that
    // keeps an int.
    if (target.empty()) return std::numeric_limits<int>::max();
    return GetPastTime(TicksToDateTime(target)).ticks / TimeSpan::kTicksPerSecond;
}

TimeSpan GetSurplusTime(DateTime targetTime) {
    return targetTime - WallClock::Now();
}
TimeSpan GetPastTime(DateTime targetTime) {
    return WallClock::Now() - targetTime;
}
bool IsToday(DateTime targetTime) {
    return targetTime.Date() == WallClock::Today();
}
bool IsYesterday(DateTime targetTime) {
    // Moving the date forward by a day lets the calendar handle the ends of months and years.
    return IsToday(targetTime.AddDays(1));
}

} // namespace TimeHelper

int64_t Helper::GetCurrentTimeSecond() {
    return WallClock::UtcNow().ticks() / TimeSpan::kTicksPerSecond;
}

void DayCheckHelper::Check() {
    // Must precede `Save`, which stores today's date and would make `newDay` false every time.
    Load();
    Save();
}

void DayCheckHelper::Load() {
    newDay = (WallClock::Today() - DateTime::ParseOrMin(Preferences::GetString(m_LastSignDayKey))).Days() >= 1;
}

void DayCheckHelper::Save() const {
    StoreToday(m_LastSignDayKey);
}

} // namespace Brask
