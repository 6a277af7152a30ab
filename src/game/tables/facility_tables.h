// The list of facilities, and the levels of the lobby, which gate all the others.
#pragma once

#include "game/tables/facility_level_info.h"

namespace Moxhaven::Game {

struct TDFacilityConfig {
    int id = 0;
    std::string name, desc, preFacility, workType;
    FIELDS(id, name, desc, preFacility, workType)
};

struct FacilityConfigInfo {
    /// The lobby level needed to build it; -1, and an error in the log, for a facility without levels.
    int GetNeedLobbyLevel() const;
    /// The coins needed to build it; 0 for a facility without levels.
    int GetUnlockCoinCost() const;

    FacilityType facilityType;
    std::string name, desc;
    /// Must be built first.
    FacilityType prefacilityType;
};

class TDFacilityConfigTable : public Table<TDFacilityConfigTable, TDFacilityConfig, "FacilityConfig"> {
public:
    static const FacilityConfigInfo* GetFacilityConfigInfo(FacilityType type) {
        return facilityConfigInfoDic.Find(static_cast<int>(type));
    }

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<int, FacilityConfigInfo>> facilityConfigInfoDic;
};

struct TDFacilityLobby {
    /// The lobby needs no lobby level, whatever its preconditions say.
    FacilityLevelInfo PassLevelInfo() const { return {level, upgradeCost, 0, upgradeRes}; }

    int level = 0;
    std::string upgradeRes;
    int upgradeCost = 0;
    std::string upgradePreconditions, unlockContent;
    /// Seconds between offers of work, and minutes of a facility's rest after a job.
    int workInterval = 0;
    int workMaxAmount = 0, workTime = 0, workPay = 0, workExp = 0, defExp = 0;
    int commonTaskAmount = 0, cTDailyMax = 0, practiceLevelMax = 0;
    FIELDS(level, upgradeRes, upgradeCost, upgradePreconditions, unlockContent, workInterval, workMaxAmount, workTime,
           workPay, workExp, defExp, commonTaskAmount, cTDailyMax, practiceLevelMax)
};

struct LobbyLevelInfo : FacilityLevelInfo {
    LobbyLevelInfo(const FacilityLevelInfo& price, const TDFacilityLobby& row);

    int commonTaskCount, workInterval, workMaxAmount, workTime, workPay, workExp, maxDailyTask;
    /// The highest level of a disciple.
    int PracticeLevelMax;
};

struct TDFacilityLobbyTable
    : FacilityLevelTable<TDFacilityLobbyTable, TDFacilityLobby, "FacilityLobby", LobbyLevelInfo> {
    static constexpr std::array kNeededColumns{"UnlockContent"};

    /// 1 for a level without a row.
    static int GetPracticeLevelMax(int lobbyLevel);
    static const std::vector<std::string>* GetUnlockContent(int level);
};

} // namespace Moxhaven::Game
