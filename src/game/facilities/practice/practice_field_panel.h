#pragma once

#include "game/facilities/seats/seat_row.h"
#include "game/facilities/seats/seated_panel.h"

namespace Moxhaven::Game {

/// A practice field's seats, and the experience that a practice gives.
class PracticeFieldPanel : public SeatedPanel {
    COMPONENT(PracticeFieldPanel, SeatedPanel)

public:
    PracticeFieldPanel() : SeatedPanel(FacilityType::PracticeFieldEast) {}

private:
    void RefreshPanelInfo() override;

    Ref<Text> m_CurSeats, m_NextSeats, m_CurExp, m_NextExp;
    FIELDS(m_CurSeats, m_NextSeats, m_CurExp, m_NextExp)
};

class PracticeDisciplePos : public SeatRow {
    COMPONENT(PracticeDisciplePos, SeatRow)

public:
    PracticeDisciplePos() : SeatRow({"练功位:{0}", "当前训练:{0}", "练功场{0}级后解锁", UIID::ChooseDisciplePanel}) {}

private:
    /// A disciple at the lobby's limit has nothing to gain.
    bool HasCandidate() const override;
};

} // namespace Moxhaven::Game
