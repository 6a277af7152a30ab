#include "game/model/choosing/seat_chooser.h"

#include "framework/data/language/tr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/seats/base_slot.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void PracticeDisciple::OnClick() {
    SetItemState(!IsSelected());
    EventSystem::S().Send(EventID::OnSelectedEvent, IsSelected(), disciple(), m_Pos);
}

bool SeatChooser::TrySeat(BaseSlot& seat, const CharacterItemPtr& disciple) {
    if (!disciple->IsFreeState()) {
        FloatMessage::S().ShowMsg(Tr("弟子正在忙碌中"));
        return false;
    }
    seat.SetCharacterItem(disciple);
    return true;
}

void SeatChooser::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    RegisterEvent(EventID::OnSelectedEvent, {this, &SeatChooser::HandAddListenerEvent});
    m_ArrangeBtn->button().onClick.Add({this, &SeatChooser::Confirm});
}

void SeatChooser::OnPanelOpen(const Args& args) {
    using namespace CommonUIMethod;
    m_Seat = args.Get<Ref<BaseSlot>>(0);
    if (!m_Cells.empty()) return;
    auto& disciples = MainGameMgr::S().characterMgr()->GetAllCharacterList();
    const OrderType order = IsHighestFirst() ? OrderType::FromBigToSmall : OrderType::FromSmallToBig;
    for (const CharacterItemPtr& disciple : BubbleSortForType(disciples, SortType::Level, order)) {
        if (!disciple->IsFreeState() || !IsOffered(*disciple)) continue;
        m_Cells.push_back(DiscipleCell::Create<PracticeDisciple>(*m_Disciple, m_SelectedList, disciple));
    }
}

void SeatChooser::HandAddListenerEvent(int, const Args& param) {
    const bool selected = param.Get<bool>(0);
    m_SelectedDisciple = selected ? param.Get<CharacterItemPtr>(1) : nullptr;
    m_ArrangeBtn->Follow(selected ? param.Get<Node*>(2) : nullptr);
    for (const auto& cell : m_Cells) cell->SetItemState(selected && cell->IsHavaSameDisciple(*m_SelectedDisciple));
}

void SeatChooser::Confirm() {
    AudioManager::S().PlayButtonSound();
    if (!m_SelectedDisciple || !TrySeat(*m_Seat, m_SelectedDisciple)) return;
    m_SelectedDisciple = nullptr;
    HideSelfWithAnim();
}

} // namespace Moxhaven::Game
