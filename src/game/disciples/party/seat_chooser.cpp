/*
 * Lists the free disciples by level and puts the confirmed one in a seat. Subclasses steer the
 * list through `IsHighestFirst` and `IsOffered`. The cells are made once, while the seat changes
 * with each opening.
 */
#include "game/model/choosing/seat_chooser.h"

#include "framework/data/language/tr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/seats/base_slot.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

template class CellChooser<PracticeDisciple, CharacterItem>;

void PracticeDisciple::OnClick() {
    // Sends the state it should change to, not the one it has: a chosen cell sends false.
    EventSystem::S().Send(EventID::OnSelectedEvent, !IsSelected(), disciple(), m_Pos);
}

bool SeatChooser::TrySeat(BaseSlot& seat, const CharacterItemPtr& disciple) {
    // Asked again here, since a disciple may have become busy after the list was made.
    if (!disciple->IsFreeState()) {
        FloatMessage::S().ShowMsg(Tr("弟子正在忙碌中"));
        return false;
    }
    seat.SetCharacterItem(disciple);
    return true;
}

void SeatChooser::OnPanelOpen(const Args& args) {
    using namespace CommonUIMethod;
    // Set before the early return, so that a reopened panel serves the new seat with its old
    // cells.
    m_Seat = args.Get<Ref<BaseSlot>>(0);
    if (HasCells()) return;
    auto& disciples = MainGameMgr::S().characterMgr()->GetAllCharacterList();
    const OrderType order = IsHighestFirst() ? OrderType::FromBigToSmall : OrderType::FromSmallToBig;
    for (const CharacterItemPtr& disciple : BubbleSortForType(disciples, SortType::Level, order)) {
        if (!disciple->IsFreeState() || !IsOffered(*disciple)) continue;
        AddCell(DiscipleCell::Create<PracticeDisciple>(*m_Disciple, m_SelectedList, disciple));
    }
}

bool SeatChooser::Confirm(const CharacterItemPtr& disciple) {
    // A refusal leaves the panel open for another choice.
    if (!TrySeat(*m_Seat, disciple)) return false;
    HideSelfWithAnim();
    return true;
}

} // namespace Moxhaven::Game
