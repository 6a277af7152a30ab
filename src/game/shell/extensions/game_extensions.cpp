/*
 * Reads `PlayClock` for time stamps and the daily check, and passes questions about ads and
 * attribution on to the services. `GetTimeFromTimestamp` undoes `GetTimeStamp` to the nearest
 * second.
 */
#include "game/shell/extensions/game_extensions.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/host/preferences.h"
#include "framework/runtime/timing/play_clock.h"
#include "services/ads/ad_shortcuts.h"
#include "services/platform/analytics/adapters/attribution_sdk.h"

#include <cmath>

namespace Moxhaven::Game {

std::string GameExtensions::GetTimeStamp() {
    return std::to_string(std::llrint((PlayClock::Now() - DateTime::UnixEpoch()).TotalSeconds()));
}

DateTime GameExtensions::GetTimeFromTimestamp(std::string_view timestamp) {
    const auto seconds = static_cast<double>(ParseLong(timestamp));
    // The moment is turned back into seconds below and compared with the input: a stamp held at
    // the calendar's end is off by a second or more and throws.
    const DateTime moment = DateTime::UnixEpoch().AddSeconds(seconds);
    // The calendar's arithmetic stops at its ends.
    if (std::abs((moment - DateTime::UnixEpoch()).TotalSeconds() - seconds) >= 1)
        throw ParseError(timestamp, "a time stamp");
    return moment;
}

int64_t GameExtensions::CurrentTimeMillis() {
    // `Jan1st1970Ms` is subtracted before the division, so it has to be in ticks like the clock's
    // value.
    return (PlayClock::Now().ticks() - Jan1st1970Ms) / TimeSpan::kTicksPerMillisecond;
}

bool GameExtensions::CheckIsNewDay() {
    // Changing this key would lose the stored day, and the next call would answer true again.
    constexpr char kKey[] = "lastsignstr--12354371";
    if (const std::string stored = Preferences::GetString(kKey); !stored.empty()) {
        const std::optional<DateTime> last = DateTime::TryParse(stored);
        // The same day gives 0 and the next day 1, which passes. A stored day in the future gives
        // a negative count, so a clock set back earns no new day.
        if (!last || (PlayClock::Today() - *last).Days() < 1) return false;
    }
    // Asking uses up the day: the date is stored before the answer is given, whatever the caller
    // does with it.
    Preferences::SetString(kKey, PlayClock::Today().ToString("yyyy-MM-dd"));
    return true;
}

bool GameExtensions::IsRewardReady(const std::string& adInterface) {
    return CustomExtensions::IsAdReady(adInterface);
}

bool GameExtensions::IsAttributionNonOrganic() {
    return AttributionInstance::IsNonOrganicUser();
}

void GameExtensions::LoadSkeletonAnimAsset(Skeleton& skeleton, const std::string& asset) {
    // The rig is set first, so that the restart finds the new one.
    skeleton.rig = asset;
    skeleton.Initialize(true);
}

} // namespace Moxhaven::Game
