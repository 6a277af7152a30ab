#pragma once

// Moments as numbers and as decimal texts, and questions about the calendar. A text that is no number throws.

#include "base/date_time.h"
#include "base/delegate.h"

namespace Brask::CustomExtensions {

/// The ticks (not milliseconds) of 1970-01-01, from which time stamps count.
inline constexpr int64_t Jan1st1970Ms = 621355968000000000;

/// Unix time.
int64_t CurrentTimeMillis();
int64_t CurrentTimeMillis(int64_t ticks);

/// Milliseconds of the local wall clock, which differ from Unix time by the zone's offset.
std::string GetTimeStamp();
std::string GetTimeStamp(DateTime dt);
/// Unix milliseconds, and Unix seconds.
std::string GetTimeStampUni();
std::string GetTimeStampUniSec();

DateTime GetTimeFromTimestamp(std::string_view timestamp);
/// Whole seconds from the stamp to the local now.
int64_t GetSecFromTimestamps(std::string_view timestamp);
std::string GetTimeStampAfterSec(std::string_view timestamp, int sec);

/// Days since the date in the preference `dayKey`, which moves on to today: 999999 when there was none, and -1 when
/// it was no date. A date in the future stays.
int CheckIsNewDay(const std::string& dayKey);

/// Runs `run` and logs how long it took.
void ProcessFuncRunTime(std::string_view tag, const Action& run);

} // namespace Brask::CustomExtensions

/// All in local time. The texts are counts of ticks.
namespace Brask::TimeHelper {

/// The year 1 for the empty text.
DateTime TicksToDateTime(std::string_view target);
/// Whole seconds since that moment; the largest int for the empty text.
int64_t PassSecond(std::string_view target);
TimeSpan GetSurplusTime(DateTime targetTime);
TimeSpan GetPastTime(DateTime targetTime);
bool IsToday(DateTime targetTime);
bool IsYesterday(DateTime targetTime);

} // namespace Brask::TimeHelper

namespace Brask::Helper {

/// UTC in whole seconds since the year 1 began: not Unix time.
int64_t GetCurrentTimeSecond();

} // namespace Brask::Helper

namespace Brask {

/// Tells whether a calendar day has begun since the last one that the game was played on.
class DayCheckHelper {
public:
    void Check();
    void Load();
    void Save() const;

    bool newDay = false;

private:
    static constexpr const char* m_LastSignDayKey = "lastPlayDay";
};

} // namespace Brask
