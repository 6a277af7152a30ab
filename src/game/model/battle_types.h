// Battles and those who fight them.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// A rival clan's value is also the number of its chapter.
NAMED_ENUM(ClanType, None, Gaibang, Shaolin, Wudang, Emei, Huashan, Wudu, Mojiao, Xiaoyao, Beast = 96, Shanzei, Cike,
           Wokou)

NAMED_ENUM(CharacterCamp, OurCamp, EnemyCamp)

NAMED_ENUM(BattleStateID, None, Idle, Attack, Attacked, Dead, Move, Wait)

/// The kinds of line in the battle's commentary.
NAMED_ENUM(BattleText, Battle, Talk, End)

/// What a battle is fought for. In the game's namespace this hides the framework's enum of the same name.
NAMED_ENUM(PanelType, Task, Challenge)

} // namespace Moxhaven::Game
