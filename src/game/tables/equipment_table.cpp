/*
 * Turns equipment rows into pieces that can be looked up by id and then by class. The constructor
 * parses the text columns into maps keyed by class, so a lookup does no parsing. The build text is
 * read twice, once for the piece's own list and once for the recipes by id.
 */
#include "game/tables/equipment_table.h"

#include "base/numbers.h"
#include "game/tables/numbered_values.h"

namespace Moxhaven::Game {

Equipment::Equipment(const TDEquipmentConfig& row)
    : ID(row.id),
      Name(row.name),
      Desc(row.desc),
      IconName(row.iconName),
      Quality(ParseEnum<EquipQuailty>(row.quality)),
      m_BonusDic(NumberedValues(row.atkRate, ParseFloat)),
      m_SellingPrice(NumberedValues(row.sellingPrice, ParseInt)) {
    for (const auto [item, number] : CostItem::ParseList(row.upgradeCondition)) {
        // The size is read before the entry goes in, so the first pair is the price of class 2 and
        // the second that of class 3.
        const int classID = m_UpgradeConditionDic.size() + 2;
        m_UpgradeConditionDic.Add(classID, {{item, number}, classID});
    }
    if (row.buildCondition.empty()) return;
    for (const auto [item, number] : CostItem::ParseList(row.buildCondition))
        m_BuildConditionList.push_back({item, number});
}

std::string TDEquipmentConfigTable::GetIconName(int equipID) {
    const Equipment* piece = GetEquipmentInfo(equipID);
    return piece ? piece->IconName : std::string();
}

const UpgradeCondition* TDEquipmentConfigTable::GetEquipUpGradeConsume(int equipID, int step) {
    const Equipment* piece = GetEquipmentInfo(equipID);
    return piece ? piece->GetUpgradeConditionForClassID(step) : nullptr;
}

void TDEquipmentConfigTable::CompleteRowAdd(const Row& row) {
    if (!m_EquipDic.Contains(row.id)) m_EquipDic.Add(row.id, Equipment(row));
    // A piece without a build text gets no entry, rather than an empty recipe.
    if (!MakeNeedItemIDsDic.Contains(row.id) && !row.buildCondition.empty())
        MakeNeedItemIDsDic.Add(row.id, CostItem::ParseList(row.buildCondition));
}

} // namespace Moxhaven::Game
