/*
 * Keeps a count and a deadline in step with the preferences, and lets a one-second `Timer` item
 * watch the deadline. Reaching it adds a unit, adds those for further intervals that have passed,
 * and sets the next deadline unless the counter is full. The keys are fixed, so all instances
 * share one stored count and deadline.
 */
#include "framework/runtime/timing/game_date_count_timer.h"

#include "base/numbers.h"
#include "engine/host/preferences.h"
#include "framework/runtime/timing/timer.h"

namespace Brask {

GameDateCountTimer::GameDateCountTimer(int count, int interval)
    : m_Count(count), m_IntervalSecs(interval), m_CurrentCount(Preferences::GetInt(m_CurCountCachStr)) {
    if (const std::string stored = Preferences::GetString(m_SaveTimeCachStr); stored.empty()) {
        StoreDeadLine(interval);
    } else {
        m_DeadLineTime = DateTime::Parse(stored);
    }
}

void GameDateCountTimer::StartTimer() {
    SecondsToDeadLine() > 0 ? StartCountDown() : OnTimerReach();
}

void GameDateCountTimer::MinusCount(int count) {
    StoreCount(std::max(0, m_CurrentCount - count));
    // A passed deadline with no timer running is the mark of a full counter. `StartTimer` has to
    // come first, or time away that is not yet credited would look the same.
    if (SecondsToDeadLine() <= 0 && m_TimerId == -1) SetNextDeadLineTime(0);
}

double GameDateCountTimer::SecondsToDeadLine() const {
    return (m_DeadLineTime - WallClock::Now()).TotalSeconds();
}

void GameDateCountTimer::StoreCount(int count) {
    m_CurrentCount = count;
    Preferences::SetInt(m_CurCountCachStr, count);
}

void GameDateCountTimer::StoreDeadLine(double secondsFromNow) {
    m_DeadLineTime = WallClock::Now().AddSeconds(secondsFromNow);
    Preferences::SetString(m_SaveTimeCachStr, m_DeadLineTime.ToString());
}

void GameDateCountTimer::StartCountDown() {
    Timer::Cancel(m_TimerId);
    m_TimerId = Timer::S().Post2Really({this, &GameDateCountTimer::OnTick}, 1, -1);
}

void GameDateCountTimer::OnTick() {
    // The callback may destroy this object, so the members are read again only if it still exists.
    const Ref<GameDateCountTimer> self = this;
    ticktockAction(RoundToInt(SecondsToDeadLine()));
    if (self && SecondsToDeadLine() <= 0) OnTimerReach();
}

void GameDateCountTimer::OnTimerReach() {
    Timer::CancelAndForget(m_TimerId);
    // This unit is for the deadline itself; `CheckOfflineTime` adds those for the intervals after
    // it.
    ++m_CurrentCount;
    CheckOfflineTime();
    timerReachAction();
}

void GameDateCountTimer::CheckOfflineTime() {
    const double overdue = -SecondsToDeadLine();
    // With an interval of 60 and 130 seconds overdue, this is 2, and the next deadline lies 60 +
    // 120 - 130 = 50 seconds ahead.
    const double intervals = std::floor(overdue / m_IntervalSecs);
    StoreCount(std::min(TruncateToInt(m_CurrentCount + intervals), m_Count));
    // What has passed of the current interval counts, so that the deadlines keep their rhythm.
    if (m_CurrentCount < m_Count) SetNextDeadLineTime(intervals * m_IntervalSecs - overdue);
}

void GameDateCountTimer::SetNextDeadLineTime(double delta) {
    StoreDeadLine(m_IntervalSecs + delta);
    StartCountDown();
}

} // namespace Brask
