// The levels of the facilities that give room: living rooms, practice fields, the warehouse and the patrol room.
#pragma once

#include "game/tables/facility_level_info.h"

#include <deque>

namespace Moxhaven::Game {

/// A level of one of several facilities that share a table.
struct HouseLevelRow : FacilityLevelRow {
    int id = 0;
    /// A `FacilityType`.
    int houseId = 0;
    int capability = 0;
    FIELDS(id, level, houseId, upgradeRes, upgradeCost, upgradePreconditions, capability)
};

struct TDFacilityLivableRoom : HouseLevelRow {};

struct LivableRoomLevelInfo : FacilityLevelInfo {
    LivableRoomLevelInfo(const FacilityLevelInfo& price, const TDFacilityLivableRoom& row);

    int GetCurCapacity() const { return m_CurCapacity; }
    /// At the highest level, its own.
    int GetNextCapacity() const;

    int roomId;
    int m_CurCapacity;
};

/// A room's id is its `FacilityType`. The first row of a room and level wins.
class TDFacilityLivableRoomTable
    : public Table<TDFacilityLivableRoomTable, TDFacilityLivableRoom, "FacilityLivableRoom"> {
public:
    static const LivableRoomLevelInfo* GetLevelInfo(int roomId, int level);
    static int GetCapability(int wareHouseID, int level);
    static int GetMaxLevel(int roomId);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row) { levelInfoList.emplace_back(FirstRowOf(row.id).PassLevelInfo(), row); }
    static inline TableIndex<std::deque<LivableRoomLevelInfo>> levelInfoList;
};

struct TDFacilityPracticeField : HouseLevelRow {
    int levelUpSpeed = 0, duration = 0;
    FIELDS_AFTER(HouseLevelRow, levelUpSpeed, duration)
};

struct PracticeFieldLevelInfo : FacilityLevelInfo {
    explicit PracticeFieldLevelInfo(const TDFacilityPracticeField& row);

    int GetCurCapacity() const { return m_CurCapacity; }

    int m_CurCapacity;
    /// The seconds of one practice, and the experience that it gives.
    int m_Duration, m_LevelUpSpeed;
    FacilityType m_HouseID;
};

/// The first row of a field and level wins; a level without a row has no duration and no experience.
class TDFacilityPracticeFieldTable
    : public Table<TDFacilityPracticeFieldTable, TDFacilityPracticeField, "FacilityPracticeField"> {
public:
    static const std::deque<PracticeFieldLevelInfo>& GetPracticeFieldLevelInfoList() { return levelInfoList; }
    static std::vector<const PracticeFieldLevelInfo*> GetPracticeFieldLevelInfoList(FacilityType field);
    static const PracticeFieldLevelInfo* GetLevelInfo(FacilityType field, int level);
    static int GetDurationForLevel(FacilityType field, int level);
    static int GetExpValue(FacilityType field, int level);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row) { levelInfoList.emplace_back(row); }
    static inline TableIndex<std::deque<PracticeFieldLevelInfo>> levelInfoList;
};

struct TDFacilityWarehouse : FacilityLevelRow {
    int reserves = 0;
    FIELDS_AFTER(FacilityLevelRow, reserves)
};

struct WarehouseLevelInfo : FacilityLevelInfo {
    WarehouseLevelInfo(const FacilityLevelInfo& price, const TDFacilityWarehouse& row)
        : FacilityLevelInfo(price), m_Reserves(row.reserves) {}

    int GetCurReserves() const { return m_Reserves; }

    /// In stacks.
    int m_Reserves;
};

struct TDFacilityWarehouseTable
    : FacilityLevelTable<TDFacilityWarehouseTable, TDFacilityWarehouse, "FacilityWarehouse", WarehouseLevelInfo> {};

struct TDFacilityPatrolRoom : FacilityLevelRow {
    int unlockDefendant = 0;
    std::string unlockTower;
    FIELDS_AFTER(FacilityLevelRow, unlockDefendant, unlockTower)
};

struct PatrolRoomInfo : FacilityLevelInfo {
    PatrolRoomInfo(const FacilityLevelInfo& price, const TDFacilityPatrolRoom& row)
        : FacilityLevelInfo(price), UnlockPatrolSeat(row.unlockDefendant), UnlockTower(row.unlockTower) {}

    int GetCurCapacity() const { return UnlockPatrolSeat; }

    int UnlockPatrolSeat;
    /// Says what the level opens.
    std::string UnlockTower;
};

struct TDFacilityPatrolRoomTable
    : FacilityLevelTable<TDFacilityPatrolRoomTable, TDFacilityPatrolRoom, "FacilityPatrolRoom", PatrolRoomInfo> {
    static std::vector<const PatrolRoomInfo*> GetPatrolRoomLevelInfoList() { return AllLevels(); }
    /// The levels at which the seat of that number is the last one.
    static std::vector<const PatrolRoomInfo*> GetSameSoltList(int slotIndex) { return LevelsWithSeats(slotIndex); }
};

} // namespace Moxhaven::Game
