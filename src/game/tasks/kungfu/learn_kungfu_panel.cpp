/*
 * Lists the inventory's kungfu scrolls and spends one of them on a disciple's slot. A tapped row
 * only sends an event with its stack; CellChooser, built with that event's id, stands between the
 * tap and Confirm(), which does the learning.
 */
#include "game/tasks/kungfu/learn_kungfu_panel.h"

#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tasks/rewards/reward_icon.h"

namespace Moxhaven::Game {

// Pairs with the extern template in the header, which keeps other files from instantiating the
// class; without this line the linker would miss its members.
template class CellChooser<LearnKungfuItem, KungfuItem>;

void LearnKungfuItem::OnInit(std::shared_ptr<KungfuItem> scrolls, AbstractPage& panel) {
    m_KungfuItem = std::move(scrolls);
    RewardIcon::ShowScroll(panel, m_KungfuItem->KungfuType, *m_EquipBg, *m_EquipNameBg);
    m_EquipName->SetText(Tr(m_KungfuItem->Name));
    m_Number->SetText(std::to_string(m_KungfuItem->Number));
    m_SelectedBtn->onClick.Add({this, &LearnKungfuItem::OnClick});
}

void LearnKungfuItem::OnClick() const {
    AudioManager::S().PlayButtonSound();
    // Sends the opposite of the present tick, so a tap on a ticked row asks to untick it.
    EventSystem::S().Send(EventID::OnSelectedKungfuEvent, !m_State->activeSelf(), m_KungfuItem, m_Pos);
}

void LearnKungfuPanel::OnUIInit() {
    Super::OnUIInit();
    for (const ItemPtr& stack : MainGameMgr::S().inventoryMgr()->GetAllEquipmentForType(PropType::Kungfu)) {
        const auto row = Instantiate(*m_Kungfu, m_SelectedList)->GetComponent<LearnKungfuItem>();
        row->SetActive(true);
        // The cast is unchecked and rests on the list having been asked for PropType::Kungfu
        // alone.
        row->OnInit(std::static_pointer_cast<KungfuItem>(stack), *this);
        AddCell(row);
    }
    m_NoScrolls->SetActive(!HasCells());
}

void LearnKungfuPanel::OnPanelOpen(const Args& args) {
    m_CharacterItem = args.Get<CharacterItemPtr>(0);
    m_CurIndex = args.Get<int>(1);
}

bool LearnKungfuPanel::Confirm(const std::shared_ptr<KungfuItem>& scrolls) {
    MainGameMgr::S().characterMgr()->LearnKungfu(m_CharacterItem->id, m_CurIndex, scrolls->KungfuType);
    MainGameMgr::S().inventoryMgr()->RemoveItem(*scrolls, 1);
    SendEvent(EventID::OnSelectedKungfuSuccess, m_CurIndex);
    CloseSelfPanel();
    return true;
}

} // namespace Moxhaven::Game
