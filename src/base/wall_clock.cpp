/*
 * Answers the date, the UTC offset and the uptime from either the system or a set of atomics, as
 * one flag decides. The system's local time is derived from UTC, while the virtual clock stores
 * local time and derives UTC from it.
 */
#include "base/wall_clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace WallClock {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

const auto s_Started = std::chrono::steady_clock::now();

// Worker threads read the clock too.
std::atomic<bool> s_IsVirtual = false;
std::atomic<int64_t> s_VirtualNow = 0, s_VirtualOffset = 0, s_VirtualUptime = 0;

} // namespace

DateTime Now() {
    return s_IsVirtual ? DateTime(s_VirtualNow) : UtcNow() + UtcOffset();
}

DateTime UtcNow() {
    if (s_IsVirtual) return Now() - UtcOffset();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

TimeSpan UtcOffset() {
    if (s_IsVirtual) return {s_VirtualOffset};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 3600 means that local time is an hour ahead.
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

double Uptime() {
    if (s_IsVirtual) return TimeSpan{s_VirtualUptime}.TotalSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_Started).count();
}

void UseVirtual(DateTime now, TimeSpan utcOffset) {
    // Date and offset are stored before the flag is raised, so a thread that sees the virtual
    // clock finds them set.
    s_VirtualNow = now.ticks();
    s_VirtualOffset = utcOffset.ticks;
    if (!s_IsVirtual.exchange(true)) s_VirtualUptime = 0;
}

void UseSystem() {
    s_IsVirtual = false;
}
bool IsVirtual() {
    return s_IsVirtual;
}

// Has no visible effect on the system clock, and UseVirtual overwrites both values when it takes
// over from there.
void Advance(TimeSpan span) {
    s_VirtualNow += span.ticks;
    s_VirtualUptime += span.ticks;
}

} // namespace WallClock
