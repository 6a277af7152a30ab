/*
 * Holds the price part common to the facilities' levels and finds the entry for a given facility
 * and level. `Of` picks the table by type and returns its entry as the base type, so callers can
 * read a price without knowing the facility.
 */
#include "game/tables/facility_level_info.h"

#include "game/tables/facility_tables.h"
#include "game/tables/quarters_tables.h"
#include "game/tables/workshop_tables.h"

namespace Moxhaven::Game {

FacilityLevelInfo::FacilityLevelInfo(int level, int coin, int upgradeNeedLobbyLevel, std::string_view upgradeCostsStr)
    : level(level), upgradeCoinCost(coin), upgradeNeedLobbyLevel(upgradeNeedLobbyLevel) {
    if (upgradeCostsStr.empty()) return;
    for (const CostItem item : CostItem::ParseList(upgradeCostsStr)) upgradeResCosts.AddRewardItem(item);
}

const FacilityLevelInfo* FacilityLevelInfo::Of(FacilityType type, int level) {
    using enum FacilityType;
    // Relies on the living rooms having consecutive values; a type placed between them would be
    // sent to this table too.
    if (type >= LivableRoomEast1 && type <= LivableRoomWest4)
        return TDFacilityLivableRoomTable::GetLevelInfo(static_cast<int>(type), level);
    switch (type) {
    case Lobby: return TDFacilityLobbyTable::GetLevelInfo(level);
    case Warehouse: return TDFacilityWarehouseTable::GetLevelInfo(level);
    case PracticeFieldEast:
    // Both fields share one table, so the type goes along to tell them apart.
    case PracticeFieldWest: return TDFacilityPracticeFieldTable::GetLevelInfo(type, level);
    case KongfuLibrary: return TDFacilityKongfuLibraryTable::GetLevelInfo(level);
    case Kitchen: return TDFacilityKitchenTable::GetLevelInfo(level);
    case ForgeHouse: return TDFacilityForgeHouseTable::GetLevelInfo(level);
    case Baicaohu: return TDFacilityBaicaohuTable::GetLevelInfo(level);
    case PatrolRoom: return TDFacilityPatrolRoomTable::GetLevelInfo(level);
    default: return nullptr;
    }
}

} // namespace Moxhaven::Game
