/*
 * Open sections form a stack and ended ones a list in the order of ending, so a nested section is
 * listed before the one around it. Both hold shared pointers to the same item, so the holder of
 * what `Begin` returned can read the end time after `End`.
 */
#include "framework/data/debug/time_debugger.h"

#include "base/wall_clock.h"
#include "framework/runtime/core/log.h"

namespace Brask {

TimeDebugger& TimeDebugger::S() {
    static TimeDebugger s_TimeDebugger("Total");
    return s_TimeDebugger;
}

std::shared_ptr<const TimeDebugger::TimeItem> TimeDebugger::Begin(std::string name) {
    return m_BeginTimeLists.emplace_back(
        std::make_shared<TimeItem>(TimeItem{std::move(name), WallClock::Now().ticks()}));
}

void TimeDebugger::End() {
    if (m_BeginTimeLists.empty()) return;
    m_EndTimeLists.emplace_back(m_BeginTimeLists.back())->endTime = WallClock::Now().ticks();
    m_BeginTimeLists.pop_back();
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

void TimeDebugger::Dump(int64_t min) const {
    if (!SHOW_LOG) return;
    std::string text = "Begin Dump Time Debugger :" + m_Name + "\n\n";
    for (const auto& item : m_EndTimeLists) {
        // Whole milliseconds are compared, so with a `min` of 0 a section of 0.9 ms counts as 0
        // and is left out.
        if (item->passTime() <= min) continue;
        text +=
            Format("#      {2}: [PassTime:{0}, PassTicks:{1}]", item->passTime(), item->passTicks(), item->name) + "\n";
    }
    Log::w(text + "\nEnd Dump Time Debugger :" + m_Name);
}

} // namespace Brask
