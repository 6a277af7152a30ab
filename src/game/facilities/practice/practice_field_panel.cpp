/*
 * Shows a practice field's present seats and experience with the gain of the next level, and
 * decides when a seat's row has a candidate.
 */
#include "game/facilities/practice/practice_field_panel.h"

#include "base/format.h"
#include "framework/data/language/tr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/quarters_tables.h"

namespace Moxhaven::Game {

using CommonUIMethod::GetStrForColor;

void PracticeFieldPanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    const auto& now = CurLevelInfo<PracticeFieldLevelInfo>();
    m_CurSeats->SetText(Tr("练功位:") + GetStrForColor("#365387", std::to_string(now.m_CurCapacity)));
    m_CurExp->SetText(GetStrForColor("#365387", Tr("{0}经验", now.m_LevelUpSpeed)));

    const auto* next = NextLevelInfo<PracticeFieldLevelInfo>();
    if (!next) return;
    // The gain is shown, not the new total: going from 3 seats to 4 reads "+1".
    m_NextSeats->SetText(GetStrForColor("#AD7834", Format("+{0}", next->m_CurCapacity - now.m_CurCapacity)));
    m_NextExp->SetText(GetStrForColor("#365387", Format("+{0}", next->m_LevelUpSpeed - now.m_LevelUpSpeed)));
}

// The limit follows the lobby's level, not the field's, and is exclusive: at a limit of 20, a free
// disciple of level 19 counts and one of level 20 does not.
bool PracticeDisciplePos::HasCandidate() const {
    return IsAnyoneFreeBelow(TDFacilityLobbyTable::GetPracticeLevelMax(FacilityMgr::GetLobbyCurLevel()));
}

} // namespace Moxhaven::Game
