#include "framework/runtime/timing/play_clock.h"

#include "base/wall_clock.h"

namespace Brask {

void PlayClock::Reached(DateTime time) {
    PlayClock& clock = S();
    const DateTime now = clock.Read();
    const Mark since{time, clock.m_Began};
    if (since.time.AddSeconds(WallClock::Uptime() - since.uptime) > now) clock.m_Mark = since;
}

DateTime PlayClock::Read() {
    const DateTime wall = WallClock::Now();
    const double uptime = WallClock::Uptime();
    // Counted from the mark each time, so that the steps of many frames add up to no error.
    if (!m_Mark) m_Began = uptime;
    const DateTime ran = m_Mark ? m_Mark->time.AddSeconds(uptime - m_Mark->uptime) : wall;
    if (ran > wall) return ran;
    m_Mark = Mark{wall, uptime};
    return wall;
}

} // namespace Brask
