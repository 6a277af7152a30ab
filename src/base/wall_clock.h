#pragma once

#include "base/date_time.h"

/// The time of the outside world. It is the system's until `UseVirtual` makes it move only when told to.
namespace WallClock {

DateTime Now();
DateTime UtcNow();
inline DateTime Today() {
    return Now().Date();
}
/// Local time minus UTC, as it is now.
TimeSpan UtcOffset();

/// Seconds since the program started. It never jumps, whatever is done to the date.
double Uptime();

/// Stops the clock at the local time `now`. Calling it again sets the date and leaves the uptime alone.
void UseVirtual(DateTime now, TimeSpan utcOffset = {});
void UseSystem();
bool IsVirtual();
/// Lets time pass on the virtual clock. `Scene::Step` does so for every frame.
void Advance(TimeSpan span);

} // namespace WallClock
