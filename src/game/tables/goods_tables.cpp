/*
 * Indexes materials and medicines by id, and the recipes of dishes and medicines. The first row of
 * an id wins.
 */
#include "game/tables/goods_tables.h"

namespace Moxhaven::Game {

std::string TDItemConfigTable::GetIconName(int id) {
    return propConfigInfoDic.ValueOr(id).iconName;
}

void TDItemConfigTable::CompleteRowAdd(const Row& row) {
    if (!propConfigInfoDic.Contains(row.id))
        propConfigInfoDic.Add(row.id, {row.id, row.name, row.desc, row.price, row.iconName});
}

void TDFoodConfigTable::CompleteRowAdd(const Row& row) {
    if (!MakeNeedItemIDsDic.Contains(row.id)) MakeNeedItemIDsDic.Add(row.id, CostItem::ParseList(row.makeRes));
}

void TDHerbConfigTable::CompleteRowAdd(const Row& row) {
    // The values follow the order of `HerbConfig`, not of the columns; swapping two numbers here
    // could still compile.
    if (!HerbDic.Contains(row.id))
        HerbDic.Add(row.id, {row.id, row.name, row.desc, row.price, row.icon, row.makeTime, row.effectParam,
                             row.useLevelRequire});
    if (!MakeNeedItemIDsDic.Contains(row.id)) MakeNeedItemIDsDic.Add(row.id, CostItem::ParseList(row.makeRes));
}

} // namespace Moxhaven::Game
