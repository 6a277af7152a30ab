/*
 * Rebuilds the seat rows whenever the panel opens: rows left from the last opening are destroyed,
 * and the template row is copied once for each slot of the current facility's controller.
 */
#include "game/facilities/seats/seated_panel.h"

#include "base/format.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/seats/seat_row.h"
#include "game/facilities/seats/seated_controller.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {

void SeatedPanel::OnPanelOpen(const Args& args) {
    Super::OnPanelOpen(args);
    for (const Ref<Node>& row : m_SeatList->Children()) {
        if (row != m_SeatRow) row->DestroyImmediate();
    }
    const auto facility = MainGameMgr::S().facilityMgr()->GetFacilityController(m_CurFacilityType);
    // The cast has to succeed, so this panel suits only facilities whose controller is a
    // SeatedController.
    for (const std::shared_ptr<BaseSlot>& seat : facility.As<SeatedController>()->slots()) {
        const Ref<Node> row = Instantiate(*m_SeatRow, m_SeatList);
        row->SetName(Format("Seat{0}", seat->Index));
        row->SetActive(true);
        row->GetComponent<SeatRow>()->OnInit(seat, {}, Args{this});
    }
}

} // namespace Moxhaven::Game
