/*
 * Shows one medicine and lets a tap choose it or put it back. OnInit ties the item to a herb and
 * its stack, and has to come before any tap or redraw. A tap passes the checks, flips the choice,
 * announces it and redraws.
 */
#include "game/disciples/party/herbal_medicine_item.h"

#include "framework/data/language/tr.h"
#include "framework/ui/messages/float_message.h"
#include "framework/ui/panels/abstract_page.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/goods_tables.h"

namespace Moxhaven::Game {

void HerbalMedicineItem::OnInit(HerbType herb) {
    m_HerbItemID = static_cast<int>(herb);
    m_HerbItem = MainGameMgr::S().inventoryMgr()->GetHerbForID(m_HerbItemID);
    // Each OnInit adds a listener, so call it once per item; two listeners would flip the choice
    // twice in one tap.
    m_Btn->onClick.Add({this, &HerbalMedicineItem::OnClick});
    RefreshPanelInfo();
}

bool HerbalMedicineItem::IsUnlocked() const {
    // The level itself counts: a herb set to level 3 opens at lobby level 3.
    return FacilityMgr::GetLobbyCurLevel() >= TDHerbConfigTable::GetUnlockLobbyLevel(m_HerbItemID);
}

void HerbalMedicineItem::RefreshPanelInfo() const {
    const Ref<AbstractPage> panel = GetComponentInParent<AbstractPage>();
    const bool unlocked = IsUnlocked();
    m_Lock->SetActive(!unlocked);
    m_HerbHead->SetActive(unlocked);
    m_State->SetActive(unlocked);
    m_HerbName->SetText(unlocked ? Tr(TDHerbConfigTable::GetHerbNameById(m_HerbItemID)) : Tr("未解锁"));
    m_HerbHead->SetSprite(panel->FindSprite(TDHerbConfigTable::GetHerbIconNameById(m_HerbItemID)));
    m_State->SetSprite(panel->FindSprite(m_IsSelected ? "SendDisciplePanel_Bg4" : "SendDisciplePanel_Bg3"));
    // A chosen medicine shows no number; a missing stack shows 0.
    m_Number->SetText(m_IsSelected ? std::string() : std::to_string(m_HerbItem ? m_HerbItem->Number : 0));
}

void HerbalMedicineItem::OnClick() {
    // Only choosing is checked. Putting a medicine back works even if its stack has run out since.
    if (!m_IsSelected) {
        if (!IsUnlocked()) return FloatMessage::S().ShowMsg(Tr("草药未解锁!"));
        if (!m_HerbItem || m_HerbItem->Number < 1) return FloatMessage::S().ShowMsg(Tr("草药数量不足!"));
    }
    m_IsSelected = !m_IsSelected;
    // Sent after the flip, so listeners get the new state.
    EventSystem::S().Send(EventID::OnSendHerbEvent, m_IsSelected, m_HerbItem);
    RefreshPanelInfo();
}

} // namespace Moxhaven::Game
