/*
 * Indexes the facilities and the lobby's levels. A facility's own entry holds no price: what it
 * takes to build comes from its level 1 entry, looked up on each call. The level tables must
 * therefore be loaded before those questions are asked.
 */
#include "game/tables/facility_tables.h"

#include "base/text.h"
#include "game/model/enum_util.h"

namespace Moxhaven::Game {

int FacilityConfigInfo::GetNeedLobbyLevel() const {
    if (const FacilityLevelInfo* first = FacilityLevelInfo::Of(facilityType, 1)) return first->upgradeNeedLobbyLevel;
    Log::e("Error: there is no row for level 1 facilityType is: {0}", facilityType);
    return -1;
}

int FacilityConfigInfo::GetUnlockCoinCost() const {
    const FacilityLevelInfo* first = FacilityLevelInfo::Of(facilityType, 1);
    // Not logged, and the 0 looks the same as a price of no coins.
    return first ? first->upgradeCoinCost : 0;
}

void TDFacilityConfigTable::CompleteRowAdd(const Row& row) {
    const auto before = EnumUtil::ConvertStringToEnum<FacilityType>(row.preFacility);
    // The id doubles as the facility's type, so ids in the table must match the enum's values.
    if (!facilityConfigInfoDic.Contains(row.id))
        facilityConfigInfoDic.Add(row.id, {static_cast<FacilityType>(row.id), row.name, row.desc, before});
}

LobbyLevelInfo::LobbyLevelInfo(const FacilityLevelInfo& price, const TDFacilityLobby& row)
    : FacilityLevelInfo(price),
      commonTaskCount(row.commonTaskAmount),
      workInterval(row.workInterval),
      workMaxAmount(row.workMaxAmount),
      workTime(row.workTime),
      workPay(row.workPay),
      workExp(row.workExp),
      maxDailyTask(row.cTDailyMax),
      PracticeLevelMax(row.practiceLevelMax) {
    // The list belongs to the base, so it can't be set among the initializers above.
    unlockContent = Split(row.unlockContent, ';');
}

int TDFacilityLobbyTable::GetPracticeLevelMax(int lobbyLevel) {
    const LobbyLevelInfo* info = GetLevelInfo(lobbyLevel);
    return info ? info->PracticeLevelMax : 1;
}

const std::vector<std::string>* TDFacilityLobbyTable::GetUnlockContent(int level) {
    const LobbyLevelInfo* info = GetLevelInfo(level);
    return info ? &info->unlockContent : nullptr;
}

} // namespace Moxhaven::Game
