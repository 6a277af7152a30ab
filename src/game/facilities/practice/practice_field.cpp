#include "game/facilities/practice/practice_field.h"

#include "game/disciples/record/character_item.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/quarters_tables.h"

#include <numeric>

namespace Moxhaven::Game {

void PracticeField::Reward(CharacterItem& disciple, int level) const {
    disciple.AddCharacterExp(FacilityMgr::GetExpValue(facilityType, level));
}

void PracticeField::SaveRow(const SoltDBDataBase& row) const {
    Clan().RefresPracticeDBData(row);
}

void PracticeField::ClearRow(const SoltDBDataBase& row) const {
    Clan().PraceTrainingIsOver(row);
}

PracticeFieldController::PracticeFieldController(FacilityType type, FacilityView& view) : SeatedController(type, view) {
    ClanData& clan = Clan();
    if (!std::ranges::count(clan.GetPracticeFieldData(), type, &SoltDBDataBase::facilityType)) {
        std::vector<int> seatsByLevel(TDFacilityPracticeFieldTable::GetPracticeFieldLevelInfoList(type).size());
        std::iota(seatsByLevel.begin(), seatsByLevel.end(), 1);
        for (const SoltDBDataBase& row : LoopInit(seatsByLevel)) clan.AddPracticeFieldData(row);
    }
    LoadSlots<PracticeField>(clan.GetPracticeFieldData());
    TipWhileSeatIsFree(EventID::OnRefreshPracticeUnlock);
}

} // namespace Moxhaven::Game
