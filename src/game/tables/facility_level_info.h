// What it takes to bring a facility to one level, and the pattern of the tables that list it.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/cost_item.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

struct FacilityUpgradeCost {
    void AddRewardItem(CostItem item) { facilityCosts.push_back(item); }

    std::vector<CostItem> facilityCosts;
};

/// The entry of level 1 is the price of building. Each facility has a subclass that adds what the level gives.
struct FacilityLevelInfo {
    FacilityLevelInfo() = default;
    /// Throws for a malformed cost text; an empty one costs no materials.
    FacilityLevelInfo(int level, int coin, int upgradeNeedLobbyLevel, std::string_view upgradeCostsStr);
    FacilityLevelInfo(const FacilityLevelInfo&) = default;
    FacilityLevelInfo& operator=(const FacilityLevelInfo&) = default;
    virtual ~FacilityLevelInfo() = default;

    /// The entry of any facility; null for a level or a kind without one.
    static const FacilityLevelInfo* Of(FacilityType type, int level);

    const std::vector<CostItem>& GetUpgradeResCosts() const { return upgradeResCosts.facilityCosts; }
    int GetUpgradeCondition() const { return upgradeNeedLobbyLevel; }
    int GetNeedLobbyLevel() const { return upgradeNeedLobbyLevel; }

    int level = 0;
    int upgradeCoinCost = 0;
    int upgradeNeedLobbyLevel = 0;
    FacilityUpgradeCost upgradeResCosts;
    /// What the level opens, a line each; the lobby alone has any.
    std::vector<std::string> unlockContent;
};

struct BartizanInfo : FacilityLevelInfo {};

/// The columns that the level tables share.
struct FacilityLevelRow {
    FacilityLevelInfo PassLevelInfo() const { return {level, upgradeCost, upgradePreconditions, upgradeRes}; }

    int level = 0;
    std::string upgradeRes;
    int upgradeCost = 0, upgradePreconditions = 0;
    FIELDS(level, upgradeRes, upgradeCost, upgradePreconditions)
};

/// A table with a row for each level of one facility. The first row of a level wins.
template <class Self, class Row, TableFile File, class Info>
class FacilityLevelTable : public Table<Self, Row, File> {
public:
    static const Info* GetLevelInfo(int level) { return levelInfoDic.Find(level); }
    /// By level, in the order of the file.
    static const OrderedMap<int, Info>& GetLevelInfoDic() { return levelInfoDic; }

protected:
    static std::vector<const Info*> AllLevels() {
        std::vector<const Info*> levels;
        for (const auto& [level, info] : levelInfoDic) levels.push_back(&info);
        return levels;
    }
    static std::vector<const Info*> LevelsWithSeats(int seats) {
        std::vector<const Info*> levels = AllLevels();
        std::erase_if(levels, [&](const Info* info) { return info->GetCurCapacity() != seats; });
        return levels;
    }

private:
    friend Table<Self, Row, File>;
    static void CompleteRowAdd(const Row& row) {
        Info info(Self::FirstRowOf(row.level).PassLevelInfo(), row);
        if (!levelInfoDic.Contains(row.level)) levelInfoDic.Add(row.level, std::move(info));
    }
    static inline TableIndex<OrderedMap<int, Info>> levelInfoDic;
};

} // namespace Moxhaven::Game
