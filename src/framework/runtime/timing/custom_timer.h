#pragma once

#include "framework/runtime/core/runner.h"

namespace Brask {

/// A countdown that ticks at a fixed interval of real time, and reports each tick and the end.
class CustomTimer : public Object {
public:
    CustomTimer(float toltalSecs, float tick) : m_TotalSeconds(toltalSecs), m_Tick(tick) {}

    /// From the full length.
    void StartTimer();
    /// Adds `delta` seconds, within the length, which a positive `total` replaces. A stopped timer starts afresh.
    void UpdateTimer(float delta, float total);
    void PauseTimer();
    void ResumeTimer();
    void ResetTimer() { ForceStop(); }
    void ForceStop();

    float CurrentSeconds() const { return m_CurrentSeconds; }
    float TotalSeconds() const { return m_TotalSeconds; }

    Run<> timerStartAction;
    /// Given the seconds left, rounded. The last tick follows `timerReachAction`.
    Run<float> timerTickAction;
    Run<> timerReachAction;

private:
    void OnTick();
    void OnTimerReached();

    float m_TotalSeconds, m_Tick;
    float m_CurrentSeconds = 0;
    int m_TimerId = -1;
};

} // namespace Brask
