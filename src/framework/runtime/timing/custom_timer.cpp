/*
 * Counts down by subtracting the tick length at each firing of a repeating real-time `Timer` item.
 * `m_TimerId` is -1 whenever no item is posted, be it paused, stopped or not yet started.
 */
#include "framework/runtime/timing/custom_timer.h"

#include "framework/runtime/timing/timer.h"

namespace Brask {

void CustomTimer::StartTimer() {
    m_CurrentSeconds = m_TotalSeconds;
    timerStartAction();
    ResumeTimer();
}

void CustomTimer::UpdateTimer(float delta, float total) {
    if (total > 0) m_TotalSeconds = total;
    // With a length of 10 and 4 left, a `delta` of 3 gives 7 and one of 9 gives 10.
    m_CurrentSeconds = std::max(0.0f, std::min(m_CurrentSeconds + delta, m_TotalSeconds));
    if (m_TimerId == -1) StartTimer();
}

void CustomTimer::PauseTimer() {
    Timer::CancelAndForget(m_TimerId);
}

void CustomTimer::ResumeTimer() {
    // Cancelling first keeps a second call from leaving two items ticking.
    PauseTimer();
    m_TimerId = Timer::S().Post2Really({this, &CustomTimer::OnTick}, m_Tick, -1);
}

void CustomTimer::ForceStop() {
    PauseTimer();
    m_CurrentSeconds = 0;
}

void CustomTimer::OnTick() {
    const Ref<CustomTimer> self = this; // the owner may drop the timer when it ends
    m_CurrentSeconds -= m_Tick;
    if (m_CurrentSeconds <= 0) OnTimerReached();
    if (self) timerTickAction(std::nearbyint(m_CurrentSeconds));
}

void CustomTimer::OnTimerReached() {
    // Stops before the callback, so that the callback can start the timer again.
    ForceStop();
    Log::i("timer reached");
    timerReachAction();
}

} // namespace Brask
