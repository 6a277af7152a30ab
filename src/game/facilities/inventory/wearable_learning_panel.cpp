/*
 * Lets the player choose a weapon or an armour from the inventory and puts it on one disciple.
 * Opening the panel fills it with a cell for each stack of the wanted kind. A tap on a cell only
 * sends an event that carries its stack; the exchange happens later in Confirm, which settles the
 * inventory first and then the disciple's own record.
 */
#include "game/facilities/inventory/wearable_learning_panel.h"

#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void WearableLearningItem::OnInit(ItemPtr stack, SpritePtr icon) {
    m_ItemBase = std::move(stack);
    m_EquipHead->SetSprite(std::move(icon));
    m_EquipName->SetText(Tr(m_ItemBase->Name));
    m_Number->SetText(std::to_string(m_ItemBase->Number));
    m_Class->SetText(
        CommonUIMethod::GetClass(static_cast<int>(Require(m_ItemBase->ToSubType<EquipmentItem>()).ClassID)));
    m_SelectedBtn->onClick.Add({this, &WearableLearningItem::OnTap});
}

void WearableLearningItem::OnTap() const {
    AudioManager::S().PlayButtonSound();
    // The mark's present state is sent inverted, so a tap on a ticked cell asks to untick it. The
    // cell does not change its own mark here.
    EventSystem::S().Send(EventID::OnSelectedEquipEvent, !m_State->activeSelf(), m_ItemBase, m_Pos);
}

void WearableLearningPanel::OnPanelOpen(const Args& args) {
    // The stored disciple doubles as the sign that the list is already filled, so a second call
    // adds no cells.
    if (m_CurDisciple) return; // A double tap on what opens it.
    const auto kind = args.Get<PropType>(0);
    m_CurDisciple = args.Get<CharacterItemPtr>(1);
    m_Title->SetText(kind == PropType::Armor ? Tr("选择装备") : Tr("选择武器"));
    for (const ItemPtr& stack : MainGameMgr::S().inventoryMgr()->GetAllEquipmentForType(kind))
        CreateWearableLearningItem(stack);
    m_EmptyNote->SetActive(!HasCells());
}

void WearableLearningPanel::CreateWearableLearningItem(const ItemPtr& itemBase) {
    const auto cell = Instantiate(*m_WearableLearningItem, m_WearableLearningTra)->GetComponent<WearableLearningItem>();
    cell->SetActive(true);
    cell->OnInit(itemBase, FindSprite(itemBase->GetIconName()));
    AddCell(cell);
}

bool WearableLearningPanel::Confirm(const ItemPtr& chosen) {
    const ItemPtr worn = m_CurDisciple->GetEquipmentForType(chosen->PropType);
    // The exchange can refuse, so it comes before any change to the disciple. On refusal the panel
    // stays open and no success event is sent.
    if (!MainGameMgr::S().inventoryMgr()->Exchange(*chosen, worn.get())) return false;

    const CharacterMgr& disciples = *MainGameMgr::S().characterMgr();
    // The stack's own subtype, not the kind that the panel was opened with, decides which record
    // is built.
    if (const auto* arms = chosen->ToSubType<ArmsItem>())
        disciples.AddEquipment(m_CurDisciple->id, CharacterArms(arms->ArmsID, arms->ClassID));
    if (const auto* armor = chosen->ToSubType<ArmorItem>())
        disciples.AddEquipment(m_CurDisciple->id, CharacterArmor(armor->ArmorID, armor->ClassID));
    SendEvent(EventID::OnSelectedEquipSuccess);
    CloseSelfPanel();
    return true;
}

} // namespace Moxhaven::Game
