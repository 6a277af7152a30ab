/*
 * Turns raw enemy and commentary rows into typed entries, splitting packed text into lists and
 * names into enums, and answers queries on them.
 */
#include "game/tables/battle_tables.h"

#include "base/random.h"
#include "base/text.h"
#include "framework/runtime/text/helper_parse.h"
#include "game/model/enum_util.h"

namespace Moxhaven::Game {

EnemyInfo::EnemyInfo(const TDEnemyConfig& row)
    : id(row.id),
      names(Split(row.name, '|')),
      clanType(EnumUtil::ConvertStringToEnum<ClanType>(row.clan)),
      kongfuNameList(Helper::String2ListString(row.kongfuName, ";")),
      animNameList(Helper::String2ListString(row.animationName, ";")),
      prefabName(row.prefabName) {}

std::string EnemyInfo::GetNameForRandom() const {
    return Random::Pick(names);
}

std::vector<const BattleTextConfig*> TDBattleWordsTable::GetBattleTextForType(BattleText battleText) {
    // The pointers lead to the table's own entries, not copies; no match gives an empty list.
    std::vector<const BattleTextConfig*> lines;
    for (const auto& [id, line] : BattleTextConfigDic)
        if (line.BattleTextType == battleText) lines.push_back(&line);
    return lines;
}

void TDBattleWordsTable::CompleteRowAdd(const Row& row) {
    // The first row of an id wins; checking first also spares a repeated row the enum conversion.
    if (BattleTextConfigDic.Contains(row.id)) return;
    BattleTextConfigDic.Add(row.id, {row.id, EnumUtil::ConvertStringToEnum<BattleText>(row.type), row.battleWords});
}

} // namespace Moxhaven::Game
