#include "game/tasks/kungfu/learn_kungfu_panel.h"

#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tasks/rewards/reward_icon.h"

namespace Moxhaven::Game {

void LearnKungfuItem::OnInit(std::shared_ptr<KungfuItem> scrolls, AbstractPage& panel) {
    m_KungfuItem = std::move(scrolls);
    RewardIcon::ShowScroll(panel, m_KungfuItem->KungfuType, *m_EquipBg, *m_EquipNameBg);
    m_EquipName->SetText(Tr(m_KungfuItem->Name));
    m_Number->SetText(std::to_string(m_KungfuItem->Number));
    m_SelectedBtn->onClick.Add({this, &LearnKungfuItem::OnClick});
}

void LearnKungfuItem::OnClick() const {
    AudioManager::S().PlayButtonSound();
    EventSystem::S().Send(EventID::OnSelectedKungfuEvent, !m_State->activeSelf(), m_KungfuItem, m_Pos);
}

void LearnKungfuPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    RegisterEvent(EventID::OnSelectedKungfuEvent, {this, &LearnKungfuPanel::OnScrollTapped});
    m_ArrangeBtn->button().onClick.Add({this, &LearnKungfuPanel::Learn});

    for (const ItemPtr& stack : MainGameMgr::S().inventoryMgr()->GetAllEquipmentForType(PropType::Kungfu)) {
        const auto row = Instantiate(*m_Kungfu, m_SelectedList)->GetComponent<LearnKungfuItem>();
        row->SetActive(true);
        row->OnInit(std::static_pointer_cast<KungfuItem>(stack), *this);
        m_KungfuLearningItemDic.push_back(row);
    }
    m_NoScrolls->SetActive(m_KungfuLearningItemDic.empty());
}

void LearnKungfuPanel::OnPanelOpen(const Args& args) {
    m_CharacterItem = args.Get<CharacterItemPtr>(0);
    m_CurIndex = args.Get<int>(1);
}

void LearnKungfuPanel::OnScrollTapped(int, const Args& param) {
    const bool selected = param.Get<bool>(0);
    m_SelectedItemBase = selected ? param.Get<std::shared_ptr<KungfuItem>>(1) : nullptr;
    m_ArrangeBtn->Follow(selected ? param.Get<Node*>(2) : nullptr);
    for (const auto& row : m_KungfuLearningItemDic) row->ShowChoice(m_SelectedItemBase.get());
}

void LearnKungfuPanel::Learn() {
    AudioManager::S().PlayButtonSound();
    MainGameMgr::S().characterMgr()->LearnKungfu(m_CharacterItem->id, m_CurIndex, m_SelectedItemBase->KungfuType);
    MainGameMgr::S().inventoryMgr()->RemoveItem(*m_SelectedItemBase, 1);
    SendEvent(EventID::OnSelectedKungfuSuccess, m_CurIndex);
    CloseSelfPanel();
}

} // namespace Moxhaven::Game
