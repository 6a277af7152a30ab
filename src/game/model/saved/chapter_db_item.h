#pragma once

#include "base/fields.h"
#include "base/numbers.h"
#include "game/model/game_namespace.h"

#include <algorithm>

namespace Moxhaven::Game {

/// How far the player has come in one chapter.
struct ChapterDbItem {
    int chapter = 0;
    int level = 0;  ///< The id of the level to fight next.
    int number = 0; ///< How many levels are passed.

    /// False, and no change, for any level but the next.
    bool OnLevelPassed(int passed) {
        if (passed != level) return false;
        level = std::clamp(SaturatingAdd(passed, 1), 1, 2000);
        number = SaturatingAdd(number, 1);
        return true;
    }

    FIELDS(chapter, level, number)
};

} // namespace Moxhaven::Game
