#pragma once

#include "game/disciples/roster/disciple_cells.h"
#include "game/model/choosing/seat_chooser.h"

namespace Moxhaven::Game {

/// For a seat of a practice field. Those who have reached the lobby's limit have nothing to gain.
class ChooseDisciplePanel : public SeatChooser {
    COMPONENT(ChooseDisciplePanel, SeatChooser)

private:
    bool IsOffered(const CharacterItem& disciple) const override;
};

/// A row of the patrol chooser.
class PatrolCandidate : public DiscipleItem {
    COMPONENT(PatrolCandidate, DiscipleItem)

public:
    void OnInit(const Arg& disciple, Action action, const Args& args) override;

private:
    Ref<Image> m_DiscipleHead;

    FIELDS(m_DiscipleHead)
};

/// For the seat of the patrol room that is its first argument. One tap on a disciple settles it.
class PatrolRoomChooseDisciplePanel : public AbstractPopup {
    COMPONENT(PatrolRoomChooseDisciplePanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void CreateDisciple(const std::shared_ptr<CharacterItem>& disciple);
    void AddListenerBtn(const Arg& disciple);

    Ref<Node> m_SelectedList, m_Disciple;
    Ref<BaseSlot> m_PatrolRoomSlotInfo;

    FIELDS(m_SelectedList, m_Disciple)
};

} // namespace Moxhaven::Game
