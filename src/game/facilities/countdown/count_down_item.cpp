/*
 * Counts seconds down in memory and reports each tick as text. Ticks, ReduceTickTime and a return
 * from the background all lower the same count, and End runs once nothing is left. OnStart and
 * OnFinished add and remove the same focus listener, so they belong together.
 */
#include "game/facilities/countdown/count_down_item.h"

#include "base/format.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/shell/gameplay/time_update_mgr.h"

#include <algorithm>

namespace Moxhaven::Game {

CountDownItem::CountDownItem(std::string name, int tickCount, int interval)
    : m_CountDownID(std::move(name)), m_Interval(interval), m_TickCount(std::max(tickCount, 0)) {}

std::string CountDownItem::SplicingTime(int seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0));
    const std::string minutes = Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
    // 65 seconds give "01:05", and 3725 give "01:02:05".
    return span.Hours() > 0 ? Format("{0:D2}:{1}", span.Hours(), minutes) : minutes;
}

void CountDownItem::ReduceTickTime(int delta) {
    m_TickCount -= std::min(delta, m_TickCount);
    if (m_TickCount < 1) End();
}

void CountDownItem::Cancel() {
    // Both handlers are emptied first, because End calls the second one.
    OnSecondRefreshEvent = nullptr;
    OnCountDownOverEvent = nullptr;
    End();
}

void CountDownItem::OnStart() {
    Log::i("CoungDown is start!");
    EventSystem::S().Register(EngineEventID::OnAfterApplicationFocusChange, {this, &CountDownItem::OnFocusChange});
}

void CountDownItem::OnTick(int) {
    // From 2 the ticks show 00:02 and 00:01; the third calls End and then shows 00:00.
    if (m_TickCount < 1) End();
    OnSecondRefreshEvent(SplicingTime(m_TickCount));
    if (m_TickCount > 0) --m_TickCount;
    if (m_Absence) ++m_Absence->ticked;
}

void CountDownItem::OnFinished() {
    EventSystem::S().UnRegister(EngineEventID::OnAfterApplicationFocusChange, {this, &CountDownItem::OnFocusChange});
}

void CountDownItem::OnFocusChange(int, const Args& param) {
    if (!param.Get<bool>(0)) {
        // A second loss of focus keeps the first start time.
        if (!m_Absence) m_Absence = Absence{PlayClock::Now()};
    } else if (const auto absence = std::exchange(m_Absence, std::nullopt)) {
        // Away for 10 seconds with 4 ticked meanwhile, 6 are still to be taken off.
        const double missed = (PlayClock::Now() - absence->startTime).TotalSeconds() - absence->ticked;
        if (missed >= 1) ReduceTickTime(static_cast<int>(std::min<double>(missed, m_TickCount)));
    }
}

void CountDownItem::End() {
    TimeUpdateMgr::S().AddFinishedObservers(this);
    // Emptied before the call, so a second End calls nobody.
    std::exchange(OnCountDownOverEvent, nullptr)();
}

} // namespace Moxhaven::Game
