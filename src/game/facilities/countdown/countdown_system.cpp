/*
 * Keeps countdowns that survive a restart, by saving their start and end times and working out the
 * time left from the clock. The saved list holds all that are unfinished, while m_AllCDs holds
 * those that are live and can be found by name and ID. Each live one has a repeating timer that
 * leads to Tick and, when the time is up, to CountdownEnd, which announces the end and then drops
 * it from both lists. Init must run the other systems' Init before the restore, since the restore
 * may already announce ends.
 */
#include "game/facilities/countdown/countdown_system.h"

#include "base/format.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "framework/runtime/timing/timer.h"
#include "game/facilities/gathering/collect_system.h"
#include "game/facilities/kitchen/food_buff_system.h"
#include "game/facilities/work/work_system.h"
#include "game/model/event_id.h"
#include "game/shell/save/game_data_mgr.h"

#include <algorithm>

namespace Moxhaven::Game {
namespace {

CountdownData& Saved() {
    return GameDataMgr::S().GetCountdownData();
}

/// Now, as exactly as a saved time can say it.
DateTime ThisSecond() {
    // The fraction is dropped, so that times compared with saved ones differ by whole seconds.
    const int64_t ticks = PlayClock::Now().ticks();
    return DateTime(ticks - ticks % TimeSpan::kTicksPerSecond);
}

TimeSpan GetCurrentCountdownTimeSpan(const Countdowner& cd) {
    // An end time that cannot be parsed becomes the earliest date, so such a countdown counts as
    // long over.
    return DateTime::ParseOrMin(cd.EndTime) - ThisSecond();
}

std::string TimeText(const Countdowner& cd) {
    const TimeSpan left = std::max(GetCurrentCountdownTimeSpan(cd), TimeSpan{});
    return Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

void RefreshProgress(Countdowner& cd) {
    const double total = (DateTime::ParseOrMin(cd.EndTime) - DateTime::ParseOrMin(cd.startTime)).TotalSeconds();
    // With 60 seconds in total and 45 left, progress is 1 - 45 / 60 = 0.25. A total of zero counts
    // as done, which also avoids the division.
    const double done = total > 0 ? 1 - GetCurrentCountdownTimeSpan(cd).TotalSeconds() / total : 1;
    cd.SetProgress(static_cast<float>(std::clamp(done, 0.0, 1.0)));
}

/// A listener that fails must not keep the countdown alive, or it would be paid again and again.
void AnnounceEnd(const CountdownerPtr& cd) {
    try {
        EventSystem::S().Send(EventID::OnCountdownerEnd, cd);
    } catch (const std::exception& failure) {
        Log::e(failure);
    }
}

} // namespace

void CountdownSystem::Init() {
    FoodBuffSystem::S().Init();
    CollectSystem::S().Init();
    WorkSystem::S().Init();
    RestoreSaved();
    CollectSystem::S().CheckData();
    WorkSystem::S().UpdateCanWorkFacilitys();
}

void CountdownSystem::RestoreSaved() {
    // A copy: the end of one countdown may start another.
    const std::vector<CountdownerPtr> saved(Saved().countdownerData.rbegin(), Saved().countdownerData.rend());
    for (const CountdownerPtr& cd : saved) {
        // Already live, so a repeated restore leaves it alone.
        if (GetCountdowner(cd->stringID, cd->ID) == cd) continue;
        // No timer runs for it yet, and both Forget and CountdownStart cancel whatever this ID
        // names.
        cd->TimerID = -1;
        if (IsActive(cd->stringID, cd->ID)) {
            Forget(cd); // It has been started afresh meanwhile.
        } else if (GetCurrentCountdownTimeSpan(*cd) > TimeSpan{}) {
            // Added to the live list only, as it is in the saved one already.
            m_AllCDs.push_back(cd);
            CountdownStart(cd);
        } else {
            AnnounceEnd(cd);
            // Removes this very object; one that a listener has just started under the same name
            // and ID is another object and stays.
            Forget(cd);
        }
    }
}

void CountdownSystem::StartCountdownerWithSec(const std::string& stringid, int id, float totalSeconds) {
    // A live one is reused, so pointers to it that others hold stay valid across a restart.
    CountdownerPtr cd = GetCountdowner(stringid, id);
    if (!cd) {
        cd = std::make_shared<Countdowner>(Countdowner{.stringID = stringid, .ID = id});
        m_AllCDs.push_back(cd);
        Saved().countdownerData.push_back(cd);
    }
    const DateTime now = ThisSecond();
    cd->startTime = now.ToString();
    cd->EndTime = now.AddSeconds(totalSeconds).ToString();
    Saved().SetDataDirty();
    CountdownStart(cd);
}

void CountdownSystem::Cancel(std::string_view stringid, int id) {
    if (const CountdownerPtr cd = GetCountdowner(stringid, id)) Forget(cd);
}

CountdownerPtr CountdownSystem::GetCountdowner(std::string_view stringid, int id) const {
    const auto found = std::ranges::find_if(
        m_AllCDs, [&](const CountdownerPtr& cd) { return cd->ID == id && cd->stringID == stringid; });
    return found == m_AllCDs.end() ? nullptr : *found;
}

std::optional<std::string> CountdownSystem::GetCurrentCountdownTime(std::string_view stringid, int id) const {
    const CountdownerPtr cd = GetCountdowner(stringid, id);
    return cd ? std::optional(TimeText(*cd)) : std::nullopt;
}

void CountdownSystem::CountdownStart(const CountdownerPtr& cd) {
    Timer::CancelAndForget(cd->TimerID);
    RefreshProgress(*cd);
    // Only a negative time ends here; a countdown of 0 seconds still announces its start and ends
    // on its first tick.
    if (GetCurrentCountdownTimeSpan(*cd) < TimeSpan{}) return CountdownEnd(cd);

    cd->TimerID = Timer::S().Post2Really({this, [this, cd] { Tick(cd); }}, 1, -1);
    EventSystem::S().Send(EventID::OnCountdownerStart, cd, TimeText(*cd));
}

void CountdownSystem::Tick(const CountdownerPtr& cd) {
    RefreshProgress(*cd);
    if (GetCurrentCountdownTimeSpan(*cd) <= TimeSpan{}) return CountdownEnd(cd);
    EventSystem::S().Send(EventID::OnCountdownerTick, cd, TimeText(*cd));
}

void CountdownSystem::CountdownEnd(const CountdownerPtr& cd) {
    Timer::CancelAndForget(cd->TimerID);
    AnnounceEnd(cd);
    // The timer was cancelled above, so an ID other than -1 means that a listener has started this
    // countdown again, and it must be kept.
    const bool isRestarted = cd->TimerID != -1;
    if (!isRestarted) Forget(cd);
}

void CountdownSystem::Forget(const CountdownerPtr& cd) {
    Timer::CancelAndForget(cd->TimerID);
    // One that ended while the game was closed was never in this list, and then nothing is erased
    // here.
    std::erase(m_AllCDs, cd);
    std::erase(Saved().countdownerData, cd);
    Saved().SetDataDirty();
}

} // namespace Moxhaven::Game
