/*
 * Ties the patrol seats to the clan's saved rows, seeding those rows from the level table when the
 * list is empty.
 */
#include "game/facilities/patrol/patrol_room.h"

#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/quarters_tables.h"

namespace Moxhaven::Game {

void PatrolRoomSlot::SaveRow(const SoltDBDataBase& row) const {
    Clan().RefresPatrolRoomDBData(row);
}

void PatrolRoomSlot::ClearRow(const SoltDBDataBase& row) const {
    Clan().PatrolTrainingIsOver(row);
}

PatrolRoomController::PatrolRoomController(FacilityType type, FacilityView& view) : SeatedController(type, view) {
    ClanData& clan = Clan();
    // Must come before LoadSlots, which makes seats from saved rows alone. Testing for emptiness
    // keeps the state of seats already saved.
    if (clan.GetPatrolRoomData().empty()) {
        const SoltRows rows = LoopInit(TDFacilityPatrolRoomTable::GetPatrolRoomLevelInfoList());
        for (const SoltDBDataBase& row : rows) clan.AddPatrolRoomData(row);
    }
    LoadSlots<PatrolRoomSlot>(clan.GetPatrolRoomData());
}

// Needs a row of exactly this level: a list with levels 3 and 4 answers true for 4, but false for
// 5.
bool PatrolRoomController::OffersSeat(int level, int index) const {
    return std::ranges::count(TDFacilityPatrolRoomTable::GetSameSoltList(index), level, &PatrolRoomInfo::level) > 0;
}

} // namespace Moxhaven::Game
