// So many of one material: an entry of a price or a recipe.
#pragma once

#include "game/model/game_namespace.h"

#include <string_view>
#include <vector>

namespace Moxhaven::Game {

struct CostItem {
    int itemId = 0;
    int value = 0;

    /// Reads "1001|20;1002|5". Throws for a malformed entry, and so for the empty text.
    static std::vector<CostItem> ParseList(std::string_view text);

    bool operator==(const CostItem&) const = default;
};

} // namespace Moxhaven::Game
