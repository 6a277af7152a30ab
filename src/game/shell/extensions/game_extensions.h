#pragma once

#include "base/date_time.h"
#include "engine/scene/node.h"
#include "framework/runtime/timing/call_with_delay.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game::GameExtensions {

/// The game's time stamps are seconds since 1970 began on the local wall clock, as text.
std::string GetTimeStamp();
/// Throws for a text that is no number, or no moment of the calendar.
DateTime GetTimeFromTimestamp(std::string_view timestamp);

using CustomExtensions::CallWithDelay;

template <class T>
Ref<T> AddMissingComponent(Node& go) {
    return go.GetOrAddComponent<T>();
}

} // namespace Moxhaven::Game::GameExtensions
