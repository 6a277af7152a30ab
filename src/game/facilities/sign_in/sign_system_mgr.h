#pragma once

#include "framework/runtime/timing/sign_system.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The game's own view of the sign-in week. It does not follow the date: `Load` it before showing it.
class SignSystemMgr : public TSingleton<SignSystemMgr>, public WeekSignHolder {};

} // namespace Moxhaven::Game
