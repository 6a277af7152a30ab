#include "game/shell/extensions/game_extensions.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"

#include <cmath>

namespace Moxhaven::Game {

std::string GameExtensions::GetTimeStamp() {
    return std::to_string(std::llrint((WallClock::Now() - DateTime::UnixEpoch()).TotalSeconds()));
}

DateTime GameExtensions::GetTimeFromTimestamp(std::string_view timestamp) {
    const auto seconds = static_cast<double>(ParseLong(timestamp));
    const DateTime moment = DateTime::UnixEpoch().AddSeconds(seconds);
    // The calendar's arithmetic stops at its ends.
    if (std::abs((moment - DateTime::UnixEpoch()).TotalSeconds() - seconds) >= 1)
        throw ParseError(timestamp, "a time stamp");
    return moment;
}

} // namespace Moxhaven::Game
