#pragma once

#include "game/model/choosing/cell_chooser.h"
#include "game/model/choosing/disciple_cell.h"

namespace Moxhaven::Game {

class BaseSlot;

/// A cell of a `SeatChooser`. A tap sends `OnSelectedEvent` {whether to tick it, disciple, anchor}.
class PracticeDisciple : public DiscipleCell {
    COMPONENT(PracticeDisciple, DiscipleCell)

public:
    /// Ticks it when `chosen` is its own disciple.
    void ShowChoice(const CharacterItem* chosen) { SetItemState(chosen && IsHavaSameDisciple(*chosen)); }

private:
    void OnClick() override;

    Ref<Node> m_Pos;

    FIELDS(m_Pos)
};

extern template class CellChooser<PracticeDisciple, CharacterItem>;

/// Picks one free disciple for the seat that is its first argument, lowest level first. Its layout is the piece
/// `SeatChooser`.
class SeatChooser : public CellChooser<PracticeDisciple, CharacterItem> {
    COMPONENT(SeatChooser, CellChooser<PracticeDisciple, CharacterItem>)

public:
    SeatChooser() : Super(EventID::OnSelectedEvent) {}

    /// The sect goes on behind a chooser, so one who was offered may have been sent to work since. That one is refused.
    static bool TrySeat(BaseSlot& seat, const std::shared_ptr<CharacterItem>& disciple);

protected:
    void OnPanelOpen(const Args& args) override;
    /// Whether a free disciple may take this seat.
    virtual bool IsOffered(const CharacterItem& /*disciple*/) const { return true; }
    virtual bool IsHighestFirst() const { return false; }

private:
    bool Confirm(const std::shared_ptr<CharacterItem>& disciple) override;

    Ref<Node> m_SelectedList, m_Disciple;
    Ref<BaseSlot> m_Seat;

    FIELDS(m_SelectedList, m_Disciple)
};

} // namespace Moxhaven::Game
