#pragma once

#include "base/args.h"
#include "base/date_time.h"
#include "base/delegate.h"
#include "game/model/time_observer.h"

#include <limits>

namespace Moxhaven::Game {

/// Counts seconds down on `TimeUpdateMgr`, in memory only. One of N seconds ends on tick N + 1.
/// The time that the game spends in the background is taken off when it comes back.
class CountDownItem : public Object, public ITimeObserver {
public:
    CountDownItem(std::string name, int tickCount, int interval = 1);

    /// "mm:ss", or "hh:mm:ss" from an hour on.
    static std::string SplicingTime(int seconds);

    void IncreasTickTime(int delta) { m_TickCount += delta; }
    void ReduceTickTime(int delta);
    /// Leaves the ticker without calling anyone again.
    void Cancel();

    std::string GetID() const override { return m_CountDownID; }
    int GetTickInterval() const override { return m_Interval; }
    /// The seconds that are left.
    int GetTickCount() const override { return m_TickCount; }
    int GetTotalSeconds() const override { return std::numeric_limits<int>::max(); }
    bool ShouldRemoveWhenMapChanged() const override { return true; }
    void OnStart() override;
    void OnTick(int count) override;
    void OnFinished() override;

    Delegate<void(const std::string&)> OnSecondRefreshEvent;
    /// Called once.
    Action OnCountDownOverEvent;

private:
    struct Absence {
        DateTime startTime;
        /// Seconds that have been counted down since then all the same.
        int ticked = 0;
    };

    void OnFocusChange(int key, const Args& param);
    void End();

    std::string m_CountDownID;
    int m_Interval, m_TickCount;
    std::optional<Absence> m_Absence;
};

} // namespace Moxhaven::Game
