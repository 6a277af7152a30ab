// Bulletin-board and main tasks. The values are saved.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

NAMED_ENUM(TaskState, None, NotStart, Running, Unclaimed, Finished)

NAMED_ENUM(SimGameTaskType, None, Collect, Battle, Progress)

NAMED_ENUM(SimGameTaskTriggerType, Main, Common, Daily)

} // namespace Moxhaven::Game
