#include "base/numbers.h"
#include "base/wall_clock.h"
#include "dev/commands.h"
#include "engine/host/preferences.h"
#include "framework/runtime/save/data_class_handler.h"

#include <iostream>

namespace {

void PrintSave(Driver&, CommandWords&) {
    const std::vector<Json> roots = Brask::DataClassHandlerBase::LoadedRoots();
    if (roots.empty()) throw std::runtime_error("no save is loaded yet");
    for (const Json& root : roots) std::cout << root.ToString() << '\n';
}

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
        {"save-json", "", "print the save as it stands in memory", PrintSave},
        {"move-clock", "SECONDS", "set the date forward or back, with no time passing", MoveClock},
        {"preference", "KEY VALUE", "set a number or a text among the preferences", SetPreference},
    };
}
