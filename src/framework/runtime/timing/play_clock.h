#pragma once

#include "base/date_time.h"
#include "framework/runtime/core/singleton.h"

#include <optional>

namespace Brask {

/// The local time by which play is measured: countdowns, catch-up after time away, and the days of daily rewards.
///
/// It runs as the uptime does, and jumps ahead only where the wall clock is ahead of it. So a clock set back takes no
/// time back and stops nothing, and setting it forward again gives nothing that was given already; a clock set
/// beyond any time that play has reached counts as time away. Main thread only.
class PlayClock : public TSingleton<PlayClock> {
public:
    static DateTime Now() { return S().Read(); }
    static DateTime Today() { return Now().Date(); }

    /// Tells it of a time that play had reached before this run began, such as the last one that a save recorded.
    static void Reached(DateTime time);

private:
    /// A time that play reached, and the uptime then. Play has gone on from there as the uptime has.
    struct Mark {
        DateTime time;
        double uptime = 0;
    };

    DateTime Read();

    std::optional<Mark> m_Mark;
    /// The uptime at the first reading, which counts as the beginning of the run.
    double m_Began = 0;
};

} // namespace Brask
