#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The parts of the span as a clock shows them; all negative for a negative span.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss".
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator-() const { return {-ticks}; }
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

/// A calendar date and time without a zone, in ticks since the year 1 began, which is also the default.
/// Arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(int64_t ticks);
    /// Throws `std::out_of_range` for a moment that the calendar lacks.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads "2026-03-02 10:00:00" (also with "/" or "T", and without seconds), a date alone, or a time alone, which
    /// is taken to be today's.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws `ParseError`.
    static DateTime Parse(std::string_view text);
    /// The year 1 for a text that is no date.
    static DateTime ParseOrMin(std::string_view text) { return TryParse(text).value_or(DateTime()); }

    int64_t ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// From 1.
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    /// Sunday is 0.
    int DayOfWeek() const { return (TimeSpan{m_Ticks}.Days() + 1) % 7; }
    TimeSpan TimeOfDay() const { return {m_Ticks % TimeSpan::kTicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// The one form in which moments are stored: "2026-03-02 10:00:00".
    std::string ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }
    /// Fills the runs of y, M, d, H, m, s and f in `pattern`, each to the run's length; "yy" is the year in its
    /// century.
    std::string ToString(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.ticks); }
    TimeSpan operator-(DateTime earlier) const { return {m_Ticks - earlier.m_Ticks}; }

private:
    int64_t m_Ticks = 0;
};
