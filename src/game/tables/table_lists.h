// Which tables there are, and which are read when the game starts.
#pragma once

#include "framework/data/tables/table_meta_data.h"
#include "game/model/game_namespace.h"

#include <vector>

namespace Moxhaven::Game {

/// The framework's tables and then the game's, in reading order. `language` is the table of texts to use.
std::vector<TDTableMetaData> StartUpTables(const TDTableMetaData& language);

/// Any table of the game by the name of its class, such as "TDGuideATable".
std::optional<TDTableMetaData> FindGameTable(std::string_view className);

} // namespace Moxhaven::Game
