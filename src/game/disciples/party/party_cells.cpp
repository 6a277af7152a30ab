/*
 * Gives the party cells their own taps and looks on top of DiscipleCell. A tap changes nothing in
 * the cell itself: it sends an event, and the cell changes when its setters are called.
 */
#include "game/disciples/party/party_cells.h"

#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/record/character_item.h"
#include "game/model/define.h"
#include "game/model/event_id.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void ChallengePanelDisciple::OnClick() {
    // Sends the state the tap asks for, the opposite of the present one.
    EventSystem::S().Send(EventID::OnSelectedEvent, disciple(), !IsSelected());
}

void ChoosePanelDisciple::RefreshPanelInfo() {
    DiscipleCell::RefreshPanelInfo();
    if (disciple()) m_Level->SetText(CommonUIMethod::GetGrade(disciple()->level));
    // Must follow the base redraw, which writes the disciple's name: a cell that is not selected
    // shows the "not arranged" text even if it holds a disciple.
    if (!IsSelected()) m_DiscipleName->SetText(CommonUIMethod::GetStringForTableKey(Define::BULLETINBOARD_NOTARRANGED));
}

void ChooseSelectedDisciple::SetSelectedDisciple(CharacterItemPtr disciple) {
    // Read before the move, which can leave `disciple` empty.
    const bool filled = disciple != nullptr;
    RefreshSelectedDisciple(std::move(disciple));
    SetItemState(filled);
    SetBtnClick(filled);
}

bool ChooseSelectedDisciple::IsHavaSame(const CharacterItem& other) const {
    if (IsHavaSameDisciple(other)) return true;
    Log::w("当前弟子未选中");
    return false;
}

void ChooseSelectedDisciple::OnClick() {
    // Always false: a tap on a chosen disciple asks to take him out.
    EventSystem::S().Send(EventID::OnSelectedEvent, disciple(), false);
}

void SendSelectedDisciple::OnClick() {
    EventSystem::S().Send(EventID::OnSendDiscipleDicEvent, m_PanelType);
}

} // namespace Moxhaven::Game
