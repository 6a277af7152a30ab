#pragma once

#include "game/facilities/buildings/facility_panel.h"

namespace Moxhaven::Game {

/// The panel of a facility with seats: a `SeatRow` for each, below the upgrade.
class SeatedPanel : public FacilityPanel {
    COMPONENT(SeatedPanel, FacilityPanel)

protected:
    using FacilityPanel::FacilityPanel;

    void OnPanelOpen(const Args& args) override;

private:
    Ref<Node> m_SeatList, m_SeatRow;
    FIELDS(m_SeatList, m_SeatRow)
};

} // namespace Moxhaven::Game
