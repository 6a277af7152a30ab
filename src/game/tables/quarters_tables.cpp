/*
 * Keeps the levels of living rooms and practice fields as flat lists in row order and answers
 * questions by scanning them for a facility and a level. The pointers handed out lead into deques,
 * whose elements stay in place while further rows are appended. A missing level gives null from
 * the searches and 0 from the getters of numbers.
 */
#include "game/tables/quarters_tables.h"

#include "framework/runtime/core/log.h"
#include "game/model/define.h"

namespace Moxhaven::Game {

LivableRoomLevelInfo::LivableRoomLevelInfo(const FacilityLevelInfo& price, const TDFacilityLivableRoom& row)
    : FacilityLevelInfo(price), roomId(row.houseId), m_CurCapacity(row.capability) {
    // The base was copied from the first row with this id, so its level may be another one; the
    // row's own level has to replace it.
    level = row.level;
}

int LivableRoomLevelInfo::GetNextCapacity() const {
    // The cap makes the highest level ask for itself again. Below it, a next level without a row
    // gives 0 and a warning.
    return TDFacilityLivableRoomTable::GetCapability(roomId, std::min(level + 1, Define::FACILITY_MAX_LIVABLEROOM));
}

const LivableRoomLevelInfo* TDFacilityLivableRoomTable::GetLevelInfo(int roomId, int level) {
    for (const LivableRoomLevelInfo& info : levelInfoList)
        if (info.roomId == roomId && info.level == level) return &info;
    return nullptr;
}

int TDFacilityLivableRoomTable::GetCapability(int wareHouseID, int level) {
    if (const LivableRoomLevelInfo* info = GetLevelInfo(wareHouseID, level)) return info->m_CurCapacity;
    Log::w("LivableRoomLevelInfo is null,wareHouseID = {0}", wareHouseID);
    return 0;
}

int TDFacilityLivableRoomTable::GetMaxLevel(int roomId) {
    // Counts rows instead of comparing levels, so a room's levels must run from 1 without gaps or
    // repeats: rows for 1, 2 and 3 give 3. An unknown room gives 0.
    return static_cast<int>(std::ranges::count(levelInfoList, roomId, &LivableRoomLevelInfo::roomId));
}

PracticeFieldLevelInfo::PracticeFieldLevelInfo(const TDFacilityPracticeField& row)
    : FacilityLevelInfo(row.PassLevelInfo()),
      m_CurCapacity(row.capability),
      m_Duration(row.duration),
      m_LevelUpSpeed(row.levelUpSpeed),
      m_HouseID(static_cast<FacilityType>(row.houseId)) {}

std::vector<const PracticeFieldLevelInfo*>
TDFacilityPracticeFieldTable::GetPracticeFieldLevelInfoList(FacilityType field) {
    std::vector<const PracticeFieldLevelInfo*> levels;
    // Keeps the order of the rows; nothing is sorted by level here.
    for (const PracticeFieldLevelInfo& info : levelInfoList)
        if (info.m_HouseID == field) levels.push_back(&info);
    return levels;
}

const PracticeFieldLevelInfo* TDFacilityPracticeFieldTable::GetLevelInfo(FacilityType field, int level) {
    for (const PracticeFieldLevelInfo& info : levelInfoList)
        if (info.m_HouseID == field && info.level == level) return &info;
    return nullptr;
}

int TDFacilityPracticeFieldTable::GetDurationForLevel(FacilityType field, int level) {
    const PracticeFieldLevelInfo* info = GetLevelInfo(field, level);
    return info ? info->m_Duration : 0;
}

int TDFacilityPracticeFieldTable::GetExpValue(FacilityType field, int level) {
    const PracticeFieldLevelInfo* info = GetLevelInfo(field, level);
    return info ? info->m_LevelUpSpeed : 0;
}

} // namespace Moxhaven::Game
