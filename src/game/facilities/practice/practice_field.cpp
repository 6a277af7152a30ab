/*
 * Connects the practice seats to the clan's saved rows and pays out their experience. The
 * controller seeds its own field's rows if there are none, loads the seats from them, and then
 * links the tip mark to their announcements.
 */
#include "game/facilities/practice/practice_field.h"

#include "game/disciples/record/character_item.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/quarters_tables.h"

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
    // Looks for rows of this type rather than for an empty list: the fields share the list, so the
    // first one seeded would otherwise leave the second without seats.
    if (!std::ranges::count(clan.GetPracticeFieldData(), type, &SoltDBDataBase::facilityType)) {
        // Each row brings a seat whatever it offers, so a seat's number and unlock level are the row's position.
        std::vector<SeatLevel> levels;
        // For the third row `levels` holds two entries, so it gets 3 seats. Each step is then
        // exactly one, which is what makes LoopInit create a seat for it.
        for (const PracticeFieldLevelInfo* row : TDFacilityPracticeFieldTable::GetPracticeFieldLevelInfoList(type))
            levels.push_back({row->level, static_cast<int>(levels.size()) + 1});
        for (const SoltDBDataBase& row : LoopInit(levels)) clan.AddPracticeFieldData(row);
    }
    LoadSlots<PracticeField>(clan.GetPracticeFieldData());
    TipWhileSeatIsFree(EventID::OnRefreshPracticeUnlock);
}

} // namespace Moxhaven::Game
