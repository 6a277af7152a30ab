#include "base/numbers.h"
#include "base/wall_clock.h"
#include "dev/commands.h"
#include "engine/host/preferences.h"

namespace {

void MoveClock(Driver&, CommandWords& words) {
    WallClock::UseVirtual(WallClock::Now().AddSeconds(words.NextNumber()));
}

void SetPreference(Driver&, CommandWords& words) {
    const std::string key = words.Next(), value = words.Rest();
    if (const std::optional<int> number = TryParseInt(value))
        Preferences::SetInt(key, *number);
    else
        Preferences::SetString(key, value);
}

} // namespace

std::vector<Command> GameCommands() {
    return {
        {"move-clock", "SECONDS", "set the date forward or back, with no time passing", MoveClock},
        {"preference", "KEY VALUE", "set a number or a text among the preferences", SetPreference},
    };
}
