#pragma once

#include "base/fields.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// How far the player has come in one chapter.
struct ChapterDbItem {
    int chapter = 0;
    int level = 0;  ///< The id of the level to fight next.
    int number = 0; ///< How many levels are passed.

    FIELDS(chapter, level, number)
};

} // namespace Moxhaven::Game
