// Weapons and armour: how they are forged, and what each of their nine classes costs, gives and sells for.
#pragma once

#include "game/model/item_types.h"
#include "game/tables/goods_tables.h"

namespace Moxhaven::Game {

/// Ids above 500 are armour.
struct TDEquipmentConfig {
    int id = 0;
    std::string name, equipType, desc, quality, upgradeCondition, atkRate, buildCondition, sellingPrice;
    /// In minutes.
    int forgeTime = 0;
    std::string iconName;
    FIELDS(id, name, equipType, desc, quality, upgradeCondition, atkRate, buildCondition, sellingPrice, forgeTime,
           iconName)
};

struct BuildCondition {
    int PropID, Number;
};

/// The material that buys the class `ClassID`.
struct UpgradeCondition : BuildCondition {
    int ClassID;
};

class Equipment {
public:
    explicit Equipment(const TDEquipmentConfig& row);

    /// Null for class 1 and past the last class.
    const UpgradeCondition* GetUpgradeConditionForClassID(int classID) const {
        return m_UpgradeConditionDic.Find(classID);
    }
    /// The factor on a disciple's force.
    float GetAtkBonusForClassID(int classID) const { return m_BonusDic.ValueOr(classID, 1); }
    int GetSellingPriceForClassID(int classID) const { return m_SellingPrice.ValueOr(classID); }

    int ID;
    std::string Name, Desc, IconName;
    EquipQuailty Quality;
    std::vector<BuildCondition> m_BuildConditionList;

private:
    OrderedMap<int, float> m_BonusDic;
    OrderedMap<int, int> m_SellingPrice;
    OrderedMap<int, UpgradeCondition> m_UpgradeConditionDic;
};

template <class T>
concept EquipmentId = std::is_same_v<T, int> || std::is_same_v<T, ArmsType> || std::is_same_v<T, ArmorType>;

/// An unknown id is answered with null, 0 or the empty text, and no log.
class TDEquipmentConfigTable : public Table<TDEquipmentConfigTable, TDEquipmentConfig, "EquipmentConfig"> {
public:
    static const Equipment* GetEquipmentInfo(EquipmentId auto id) { return m_EquipDic.Find(static_cast<int>(id)); }
    static std::string GetIconName(int equipID);
    /// What it costs to reach the class `step`.
    static const UpgradeCondition* GetEquipUpGradeConsume(int equipID, int step);
    static int GetSellingPrice(EquipmentId auto id, Step step) {
        const Equipment* piece = GetEquipmentInfo(id);
        return piece ? piece->GetSellingPriceForClassID(static_cast<int>(step)) : 0;
    }

    static inline Recipes MakeNeedItemIDsDic;

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<int, Equipment>> m_EquipDic;
};

} // namespace Moxhaven::Game
