#include "base/date_time.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day CalendarDay(int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

/// From `least` to three numbers between separators; those left out are 0.
std::optional<std::array<int, 3>> ReadNumbers(std::string_view text, char separator, size_t least) {
    const std::vector<std::string> pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() < least || pieces.size() > numbers.size()) return std::nullopt;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> number = TryParseInt(pieces[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::clamp(TruncateToLong(std::round(seconds * kTicksPerSecond)), -kLastTick, kLastTick)};
}

std::string TimeSpan::ToString() const {
    if (ticks < 0) return "-" + (-*this).ToString();
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    return Days() > 0 ? fmt::format("{}.{}", Days(), clock) : clock;
}

DateTime::DateTime(int64_t ticks) : m_Ticks(std::clamp<int64_t>(ticks, 0, kLastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("No such moment: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    m_Ticks = days.count() * TimeSpan::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
           (chrono::year(year) / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::vector<std::string> halves = Words(ReplaceAll(text, "/", "-"), " T");
    if (halves.size() == 1 && Contains(halves[0], ":")) {
        halves.insert(halves.begin(), WallClock::Today().ToString("yyyy-MM-dd"));
    } else if (halves.size() == 1) {
        halves.emplace_back("0:0");
    }
    if (halves.size() != 2) return std::nullopt;

    const auto date = ReadNumbers(halves[0], '-', 3), time = ReadNumbers(halves[1], ':', 2);
    if (!date || !time) return std::nullopt;
    const auto [year, month, day] = *date;
    const auto [hour, minute, second] = *time;
    if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> moment = TryParse(text)) return *moment;
    throw ParseError(text, "a date");
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_Ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).day()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        const auto padded = [&run](int number) { return fmt::format("{:0{}}", number, run.size()); };
        switch (run.front()) {
        case 'y': text += padded(run.size() <= 2 ? Year() % 100 : Year()); break;
        case 'M': text += padded(Month()); break;
        case 'd': text += padded(Day()); break;
        case 'H': text += padded(Hour()); break;
        case 'm': text += padded(Minute()); break;
        case 's': text += padded(Second()); break;
        case 'f': text += fmt::format("{:07}", m_Ticks % TimeSpan::kTicksPerSecond).substr(0, run.size()); break;
        default: text += run;
        }
    }
    return text;
}
