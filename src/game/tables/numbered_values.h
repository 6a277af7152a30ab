// Cells that list one value for each level or class.
#pragma once

#include "base/ordered_map.h"
#include "base/text.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Files the pieces between semicolons under 1, 2, 3 and so on. `parse` is strict, so an empty piece throws.
template <class Value>
OrderedMap<int, Value> NumberedValues(std::string_view cell, Value (*parse)(std::string_view)) {
    OrderedMap<int, Value> values;
    for (const std::string& piece : Split(cell, ';')) values.Add(values.size() + 1, parse(piece));
    return values;
}

} // namespace Moxhaven::Game
