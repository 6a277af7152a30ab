#pragma once

#include "base/date_time.h"
#include "framework/runtime/core/runner.h"

namespace Brask {

/// A counter that gains a unit every `interval` seconds up to `count`, also while the game is closed.
/// The count and the next deadline live in the preferences.
class GameDateCountTimer : public Object {
public:
    GameDateCountTimer(int count, int interval);

    /// Catches up when the deadline has passed, and counts down to the next.
    void StartTimer();
    /// Spends units. A full counter starts a new interval from now.
    void MinusCount(int count);

    int CurrentCount() const { return m_CurrentCount; }

    /// Given the seconds to the deadline, once a second.
    Run<int> ticktockAction;
    Run<> timerReachAction;

private:
    static constexpr const char* m_CurCountCachStr = "curcount";
    static constexpr const char* m_SaveTimeCachStr = "savetime";

    double SecondsToDeadLine() const;
    void StoreCount(int count);
    void StoreDeadLine(double secondsFromNow);
    void StartCountDown();
    void OnTick();
    void OnTimerReach();
    void CheckOfflineTime();
    void SetNextDeadLineTime(double delta);

    int m_Count, m_IntervalSecs, m_CurrentCount;
    DateTime m_DeadLineTime;
    int m_TimerId = -1;
};

} // namespace Brask
