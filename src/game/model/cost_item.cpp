/*
 * Splits a price text at semicolons and each entry at the bar, keeping order and duplicates.
 */
#include "game/model/cost_item.h"

#include "base/numbers.h"
#include "base/text.h"

namespace Moxhaven::Game {

std::vector<CostItem> CostItem::ParseList(std::string_view text) {
    std::vector<CostItem> items;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> fields = Split(entry, '|');
        // Fields past the second are ignored: 1001|20|7 gives 1001 and 20.
        if (fields.size() < 2) throw ParseError(entry, "an item and an amount");
        items.push_back({ParseInt(fields[0]), ParseInt(fields[1])});
    }
    return items;
}

} // namespace Moxhaven::Game
