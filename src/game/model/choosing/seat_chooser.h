#pragma once

#include "framework/ui/panels/abstract_popup.h"
#include "game/model/choosing/disciple_cell.h"
#include "game/model/choosing/follow_button.h"

namespace Moxhaven::Game {

class BaseSlot;

/// A cell of a `SeatChooser`. A tap ticks or unticks it, and sends `OnSelectedEvent` {ticked, disciple, anchor}.
class PracticeDisciple : public DiscipleCell {
    COMPONENT(PracticeDisciple, DiscipleCell)

private:
    void OnClick() override;

    Ref<Node> m_Pos;

    FIELDS(m_Pos)
};

/// Picks one free disciple for the seat that is its first argument, lowest level first. Its layout is the piece
/// `SeatChooser`.
class SeatChooser : public AbstractPopup {
    COMPONENT(SeatChooser, AbstractPopup)

public:
    /// The sect goes on behind a chooser, so one who was offered may have been sent to work since. That one is refused.
    static bool TrySeat(BaseSlot& seat, const std::shared_ptr<CharacterItem>& disciple);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    /// Whether a free disciple may take this seat.
    virtual bool IsOffered(const CharacterItem& /*disciple*/) const { return true; }
    virtual bool IsHighestFirst() const { return false; }

private:
    void HandAddListenerEvent(int key, const Args& param);
    void Confirm();

    Ref<Node> m_SelectedList, m_Disciple;
    Ref<FollowButton> m_ArrangeBtn;

    Ref<BaseSlot> m_Seat;
    std::vector<Ref<PracticeDisciple>> m_Cells;
    std::shared_ptr<CharacterItem> m_SelectedDisciple;

    FIELDS(m_SelectedList, m_Disciple, m_ArrangeBtn)
};

} // namespace Moxhaven::Game
