#pragma once

#include "framework/ui/panels/abstract_popup.h"
#include "game/model/choosing/follow_button.h"
#include "game/model/event_id.h"

#include <memory>
#include <utility>
#include <vector>

namespace Moxhaven::Game {

/// What a `CellChooser` does whatever its cells are: it listens for their taps, and owns the confirm button
/// `m_ArrangeBtn`.
class ChooserPopup : public AbstractPopup {
    COMPONENT(ChooserPopup, AbstractPopup)

public:
    explicit ChooserPopup(EventID tapped) : m_Tapped(tapped) {}

protected:
    void OnUIInit() override;
    /// A cell was tapped: {whether it is now chosen, its choice, the node under it}.
    virtual void OnCellTapped(const Args& tap) = 0;
    virtual void OnConfirmTapped() = 0;

    Ref<FollowButton> m_ArrangeBtn;

private:
    EventID m_Tapped;

    FIELDS(m_ArrangeBtn)
};

/// A popup whose grid offers one `Cell` for each `Choice`, one of which may be chosen, and whose confirm button hangs
/// under the chosen cell. A tap on a cell sends the event that the subclass names; the chooser then ticks that cell
/// alone by `Cell::ShowChoice`.
template <class Cell, class Choice>
class CellChooser : public ChooserPopup {
    COMPONENT(CellChooser, ChooserPopup)

public:
    using ChooserPopup::ChooserPopup;

protected:
    /// Acts on the chosen cell's choice, and says whether it was spent; one that was not stays chosen.
    virtual bool Confirm(const std::shared_ptr<Choice>& chosen) = 0;

    void AddCell(Ref<Cell> cell) { m_Cells.push_back(std::move(cell)); }
    bool HasCells() const { return !m_Cells.empty(); }

private:
    void OnCellTapped(const Args& tap) override;
    void OnConfirmTapped() override;

    std::vector<Ref<Cell>> m_Cells;
    std::shared_ptr<Choice> m_Chosen;
};

// A tap's choice is told from its argument only where `Choice` is defined, so a chooser whose header merely declares
// it declares the instantiation `extern`, and its own .cpp makes it.
template <class Cell, class Choice>
void CellChooser<Cell, Choice>::OnCellTapped(const Args& tap) {
    m_Chosen = tap.Get<bool>(0) ? tap.Get<std::shared_ptr<Choice>>(1) : nullptr;
    m_ArrangeBtn->Follow(m_Chosen ? tap.Get<Node*>(2) : nullptr);
    for (const Ref<Cell>& cell : m_Cells) cell->ShowChoice(m_Chosen.get());
}

template <class Cell, class Choice>
void CellChooser<Cell, Choice>::OnConfirmTapped() {
    if (!m_Chosen) return;
    const std::shared_ptr<Choice> chosen = std::exchange(m_Chosen, nullptr);
    if (!Confirm(chosen)) m_Chosen = chosen;
}

} // namespace Moxhaven::Game
