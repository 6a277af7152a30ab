/*
 * Times an activity from its saved start and the level's duration, and lets a named countdown end
 * it. Starting sets the length and registers the countdown, an upgrade lengthens both together,
 * and the countdown's end pays the reward before it closes the activity. Progress and the time
 * left come from the clock, not from the countdown.
 */
#include "game/facilities/seats/timed_slot.h"

#include "base/format.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/count_down_item.h"
#include "game/shell/gameplay/time_update_mgr.h"

namespace Moxhaven::Game {

int TimedSlot::GetDurationTime() const {
    const double elapsed = (PlayClock::Now() - DateTime::ParseOrMin(StartTime)).TotalSeconds();
    // With a length of 60 and 45.7 seconds gone, 45 is taken off and 15 remain; a start in the
    // future counts as 0 gone.
    return m_Duration - static_cast<int>(std::clamp<double>(elapsed, 0, m_Duration));
}

float TimedSlot::GetProgress() const {
    return m_Duration > 0 ? 1 - static_cast<float>(GetDurationTime()) / static_cast<float>(m_Duration) : 1;
}

std::shared_ptr<CountDownItem> TimedSlot::countDown() const {
    return IsBusy() ? TimeUpdateMgr::S().IsHavaITimeObserver(countDownName()) : nullptr;
}

void TimedSlot::OnUpgrade() {
    const int added = levelDuration() - m_Duration;
    const std::shared_ptr<CountDownItem> running = countDown();
    // A level with a shorter duration leaves the running activity as it is.
    if (!running || added < 1) return;
    m_Duration += added;
    running->IncreasTickTime(added);
}

void TimedSlot::OnActivityStart() {
    // Kept at 0 or more because std::clamp in GetDurationTime needs an upper bound that is not
    // below 0.
    m_Duration = std::max(levelDuration(), 0);
    const auto countDown = std::make_shared<CountDownItem>(countDownName(), GetDurationTime());
    countDown->OnCountDownOverEvent = {this, &TimedSlot::overAction};
    TimeUpdateMgr::S().AddObserver(countDown);
}

/// Left running, the countdown would end the next disciple's turn early.
void TimedSlot::OnActivityEnd() {
    if (const std::shared_ptr<CountDownItem> running = countDown()) running->Cancel();
}

void TimedSlot::overAction() {
    if (!characterItem) return;
    Reward(*characterItem, FacilityMgr::GetFacilityCurLevel(facilityType));
    TrainingIsOver();
}

std::string TimedSlot::countDownName() const {
    return Format("{0}{1}", facilityType, Index);
}

int TimedSlot::levelDuration() const {
    return FacilityMgr::GetDurationForLevel(facilityType, FacilityMgr::GetFacilityCurLevel(facilityType));
}

} // namespace Moxhaven::Game
