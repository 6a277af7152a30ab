// The keys of the constant table: a member stands for the row of its name.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

NAMED_ENUM(ConstType, MUSIC_BG, SOUND_BUTTONCLICK, SOUND_TABSWITCH, SOUND_PLAYERLEVELUP, SOUND_EARNGOLDSINGLE,
           SOUND_PUTBOATONSEA, MUSIC_MONSTERBATTLE, SOUND_MONSTERAPPEAR, SOUND_MONSTERHURT, SOUND_SEAATMOSPHERE,
           SOUND_RECYCLESHIP, SOUND_MONSTERFLEE, SOUND_UNLOCKNSHIP, SOUND_WARNING, SOUND_UNLOCKLAND, SOUND_HIT,
           SOUND_SEAGULL1, SOUND_SEAGULL2, SOUND_DEFAULT_BUTTON)

} // namespace Moxhaven::Game
