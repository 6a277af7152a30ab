#pragma once

#include "framework/runtime/core/singleton.h"
#include "game/model/time_observer.h"

namespace Moxhaven::Game {

class CountDownItem;

/// The one-second ticker, on real time. It owns its observers, runs for as long as it has any, and sends
/// `OnTimeRefresh` after every tick. Seconds that are missed in a stall are not made up.
class TimeUpdateMgr : public TSingleton<TimeUpdateMgr> {
public:
    void AddObserver(const std::shared_ptr<ITimeObserver>& ob);
    /// Without telling it.
    void RemoveObserver(const ITimeObserver* ob);
    /// It hears `OnFinished`, and is dropped, at the end of this tick or the next.
    void AddFinishedObservers(const ITimeObserver* ob);
    /// The latest countdown with that id, or null.
    std::shared_ptr<CountDownItem> IsHavaITimeObserver(const std::string& id) const;

    void Start();
    void Pause() { Tell(&ITimeObserver::OnPause); }
    void Resume() { Tell(&ITimeObserver::OnResume); }
    void End() { Tell(&ITimeObserver::OnFinished); }
    void CanclePost2Really();

private:
    using Observers = std::vector<std::shared_ptr<ITimeObserver>>;

    void Tick(int count);
    void FinishObservers();
    void Tell(void (ITimeObserver::*hook)());
    std::shared_ptr<ITimeObserver> Find(const ITimeObserver* ob) const;

    Observers m_Observers, m_FinishedObservers;
    int m_TimerId = -1;
    bool m_IsStart = false;
};

/// Records the play time and saves, on the first tick and on every pause. It runs out at once.
class PlayerInfoTimeObserver : public ITimeObserver {
public:
    int GetTickCount() const override { return -1; }
    int GetTotalSeconds() const override { return -1; }
    void OnTick(int count) override;
    void OnPause() override;
    std::string GetID() const override;
};

} // namespace Moxhaven::Game
