#pragma once

#include "game/facilities/seats/seat_row.h"
#include "game/facilities/seats/seated_panel.h"

namespace Moxhaven::Game {

/// The patrol room's seats. Its upgrade asks for coins alone, and leaves the panel open.
class PatrolRoomPanel : public SeatedPanel {
    COMPONENT(PatrolRoomPanel, SeatedPanel)

public:
    PatrolRoomPanel() : SeatedPanel(FacilityType::PatrolRoom) {}

private:
    void RefreshPanelInfo() override;
    void OnUpgradeClick() override;

    Ref<Text> m_NextLevelUnlock;
    FIELDS(m_NextLevelUnlock)
};

class PatrolRoomItem : public SeatRow {
    COMPONENT(PatrolRoomItem, SeatRow)

public:
    PatrolRoomItem()
        : SeatRow({"练功位:{0}", "{0}正在巡逻", "巡逻位{0}级后解锁", UIID::PatrolRoomChooseDisciplePanel}) {}

private:
    /// A guard can be relieved.
    bool CanArrange() const override { return m_Seat->IsFree() || m_Seat->IsBusy(); }
};

} // namespace Moxhaven::Game
