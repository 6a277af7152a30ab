/*
 * Drives all time observers from a single repeating timer. A tick calls the observers that are
 * due, queues those whose count has reached their total, lets `FinishObservers` tell and drop
 * them, and then sends the refresh event. `Start` and `CanclePost2Really` share `m_IsStart`, which
 * keeps a second timer from being posted.
 */
#include "game/shell/gameplay/time_update_mgr.h"

#include "base/console.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/timer.h"
#include "game/facilities/countdown/count_down_item.h"
#include "game/model/event_id.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

// Compares addresses without dereferencing `ob`. The returned pointer shares ownership, so the
// observer outlives its removal from the list while the caller holds it.
std::shared_ptr<ITimeObserver> TimeUpdateMgr::Find(const ITimeObserver* ob) const {
    const auto found = std::ranges::find_if(m_Observers, [ob](const auto& listed) { return listed.get() == ob; });
    return found == m_Observers.end() ? nullptr : *found;
}

void TimeUpdateMgr::AddObserver(const std::shared_ptr<ITimeObserver>& ob) {
    if (Find(&Require(ob))) {
        Log::w("This time observer has been added before");
    } else {
        m_Observers.push_back(ob);
        ob->OnStart();
    }
    if (!m_Observers.empty()) Start();
}

void TimeUpdateMgr::RemoveObserver(const ITimeObserver* ob) {
    const auto listed = Find(ob);
    if (!listed) return Log::w("This time observer can't be found");
    std::erase(m_Observers, listed);
}

void TimeUpdateMgr::AddFinishedObservers(const ITimeObserver* ob) {
    const auto listed = Find(ob);
    // An observer that is not listed, or is already queued, is left out, so one queue never
    // finishes it twice.
    if (listed && std::ranges::count(m_FinishedObservers, listed) == 0) m_FinishedObservers.push_back(listed);
}

std::shared_ptr<CountDownItem> TimeUpdateMgr::IsHavaITimeObserver(const std::string& id) const {
    for (auto ob = m_Observers.rbegin(); ob != m_Observers.rend(); ++ob) {
        // The cast comes before `GetID`, because `PlayerInfoTimeObserver` throws when asked for
        // its id.
        const auto countdown = std::dynamic_pointer_cast<CountDownItem>(*ob);
        if (countdown && countdown->GetID() == id) return countdown;
    }
    return nullptr;
}

void TimeUpdateMgr::Start() {
    if (!std::exchange(m_IsStart, true)) m_TimerId = Timer::S().Post2Really({this, &TimeUpdateMgr::Tick}, 1, -1);
}

void TimeUpdateMgr::CanclePost2Really() {
    Timer::CancelAndForget(m_TimerId);
    m_IsStart = false;
}

// Observers run game code, which may add and remove others, so every walk is over a copy. The timer drops an item that
// throws, so no observer's failure may leave this function: it would stop every countdown of the game.
void TimeUpdateMgr::Tick(int count) {
    // This stops the timer, but the current tick still runs on and sends its refresh.
    if (m_Observers.empty()) CanclePost2Really();
    for (const auto& ob : Observers(m_Observers)) {
        if (!Find(ob.get())) continue;
        // An interval of 3 is called at counts 3, 6 and 9. Zero and negative intervals count as 1,
        // which also avoids a division by zero.
        if (count % std::max(ob->GetTickInterval(), 1) == 0) Guarded([&] { ob->OnTick(count); });
        if (ob->GetTickCount() >= ob->GetTotalSeconds()) AddFinishedObservers(ob.get());
    }
    FinishObservers();
    Guarded([] { EventSystem::S().Send(EventID::OnTimeRefresh); });
}

void TimeUpdateMgr::FinishObservers() {
    // The queue is emptied before the walk, so observers queued by an `OnFinished` wait for the
    // next tick.
    for (const auto& ob : std::exchange(m_FinishedObservers, {})) {
        if (!Find(ob.get())) continue;
        Guarded([&] { ob->OnFinished(); });
        std::erase(m_Observers, ob);
    }
}

void TimeUpdateMgr::Tell(void (ITimeObserver::*hook)()) {
    for (const auto& ob : Observers(m_Observers)) {
        if (Find(ob.get())) (*ob.*hook)();
    }
}

void PlayerInfoTimeObserver::OnTick(int count) {
    if (count == 1 || count % 60 == 0) OnPause();
}

void PlayerInfoTimeObserver::OnPause() {
    // Recorded first, so that the save includes the play time.
    GameDataMgr::S().RecordPlayTime();
    GameDataMgr::S().Save();
}

std::string PlayerInfoTimeObserver::GetID() const {
    throw std::logic_error("The play-time observer has no id");
}

} // namespace Moxhaven::Game
