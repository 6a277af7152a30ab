/*
 * Counts seconds up or down on a text label. A repeating timer and SetTime both go through
 * ShowTime, so each of them moves the count by one as well as redrawing it.
 */
#include "framework/ui/widgets/time_label.h"

#include "engine/ui/text.h"
#include "framework/data/language/date_format_helper.h"
#include "framework/runtime/timing/timer.h"

namespace Brask {

void TimeLabel::WhenCreated() {
    if (!m_TimeLabel) m_TimeLabel = GetComponent<Text>();
    m_TimerId = Timer::S().Post2Scale({this, &TimeLabel::ShowTime}, 1, -1);
    ShowTime();
}

void TimeLabel::WhenDestroyed() {
    Timer::CancelAndForget(m_TimerId);
}

void TimeLabel::SetTime(int time) {
    // Only a value that differs from the current count re-arms OnTimeReach.
    if (std::exchange(m_Time, time) != time) m_HasTimeReach = false;
    ShowTime();
}

void TimeLabel::ShowTime() {
    if (!isRunning || !m_TimeLabel) return;
    m_Time += timeMode == TimeMode::CoundDown ? -1 : 1;
    const int shown = zeroPretect ? std::max(m_Time, 0) : m_Time;
    m_TimeLabel->SetText(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));
    // SetTime(2) shows 1, the next ticks give 0 and -1, and -1 fires. The exchange comes last, so
    // the one call is not spent while no handler is set.
    if (m_Time < 0 && OnTimeReach && !std::exchange(m_HasTimeReach, true)) OnTimeReach();
}

} // namespace Brask
