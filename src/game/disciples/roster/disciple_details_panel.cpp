/*
 * Shows one disciple and lets the player change or dismiss them. Opening stores the record,
 * prepares the kungfu slots and equipment places, and then draws everything. Name, grade and
 * activity are drawn once for each opening, while `Refresh` redraws force, kungfu and equipment
 * after a choice or an upgrade. Dismissal passes through a question before anything is removed.
 */
#include "game/disciples/roster/disciple_details_panel.h"

#include "framework/data/language/tr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/record/quality_look.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/panels/log_panel.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/kungfu/kungfu_panel_item.h"

namespace Moxhaven::Game {

using namespace CommonUIMethod;

void DiscipleDetailsPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    m_BlackBtn->onClick.Add({this, &DiscipleDetailsPanel::OnCloseClick});
    m_EjectValueBtn->onClick.Add({this, &DiscipleDetailsPanel::AskToDismiss});
    // Both choices are made in other panels, so this one learns of them by event. An upgrade
    // reaches `Refresh` through the callback given to each `EquipmentPlace`.
    RegisterEvent(EventID::OnSelectedEquipSuccess, {this, &DiscipleDetailsPanel::Refresh});
    RegisterEvent(EventID::OnSelectedKungfuSuccess, {this, &DiscipleDetailsPanel::Refresh});
}

void DiscipleDetailsPanel::OnPanelOpen(const Args& args) {
    m_CurDisciple = args.Get<CharacterItemPtr>(0);
    // Slots count from 1, and the same number looks up what unlocks them: the second slot asks for
    // `LearnKongfu` with 2. The order of `m_KungfuItems` therefore matters.
    for (int index = 1; const Ref<KungfuPanelItem>& slot : m_KungfuItems) {
        slot->OnInit(m_CurDisciple, index, CharacterMgr::GetUnlockConfigInfo(UnlockContent::LearnKongfu, index), *this);
        ++index;
    }
    // `Init` only stores and binds; the places are drawn by `Refresh` below, which needs the
    // disciple set here.
    for (const Ref<EquipmentPlace>& place : m_Equipment)
        place->Init(m_CurDisciple, *this, {this, &DiscipleDetailsPanel::Refresh});
    ShowFacts();
    ShowActivity();
    Refresh();
}

void DiscipleDetailsPanel::ShowFacts() {
    const CharacterItem& disciple = *m_CurDisciple;
    m_DiscipleNameValue->SetText(disciple.ShownName());
    m_DiscipleImg->SetSprite(FindSprite(disciple.GetHeadSpriteName()));
    m_GradeImg->SetSprite(FindSprite(QualityLook::Of(disciple.quality).detailsStamp));
    m_LevelValue->SetText(GetGrade(disciple.level));
    m_RankValue->SetText(GetPart(disciple.stage));
    // Held at zero or above, so an entry time of -1 reads as 0 days.
    m_EntryTimeValue->SetText(GetStrForColor("#86570C", std::to_string(std::max(0, disciple.GetEntryTime()))) +
                              GetStrForColor("#382E2E", "Common_Unit_Day"));
}

void DiscipleDetailsPanel::ShowActivity() {
    const auto show = [this](const char* plate, const std::string& text) {
        m_StateBg->SetSprite(FindSprite(plate));
        m_StateValue->SetText(text);
    };
    // Idleness is settled first, so the state's id is consulted only for a busy disciple. States
    // without a text of their own share the general one for work.
    if (m_CurDisciple->IsFreeState()) return show("DiscipleDetails_Bg16", GetStringForTableKey("Disciple_State_Free"));
    switch (m_CurDisciple->characterStateId) {
    case CharacterStateID::Practice: return show("DiscipleDetails_Bg14", Tr("正在练功"));
    case CharacterStateID::Working: return show("DiscipleDetails_Bg15", Tr("正在任务"));
    default: return show("DiscipleDetails_Bg13", GetStringForTableKey("Disciple_State_Working"));
    }
}

void DiscipleDetailsPanel::Refresh() const {
    // The cast drops any fraction: 12.9 would read 12.
    m_SkillValue->SetText(std::to_string(static_cast<int64_t>(m_CurDisciple->atkValue)));
    for (const Ref<KungfuPanelItem>& slot : m_KungfuItems) slot->RefeshKungfuInfo();
    // Both places are redrawn even if one changed, because they draw on the same stock: stones
    // spent on the weapon may leave too few for the armour.
    for (const Ref<EquipmentPlace>& place : m_Equipment) place->Refresh();
}

void DiscipleDetailsPanel::AskToDismiss() {
    AudioManager::S().PlayButtonSound();
    LogPanel::Ask({Tr("逐出师门"), Tr("确定要将该弟子逐出师门吗？"), Tr("确定"), Tr("再想想")},
                  {this, &DiscipleDetailsPanel::Dismiss});
}

void DiscipleDetailsPanel::Dismiss() {
    // Checked after the answer and not before the question, as the disciple may have found work in
    // between. A busy one stays, and so does the panel.
    if (!m_CurDisciple->IsFreeState()) return FloatMessage::S().ShowMsg(Tr("弟子正在忙碌中"));
    // The tasks are told while the disciple is still on the roster. The menu's refresh follows
    // both removals, so that it finds the new state.
    MainGameMgr::S().commonTaskMgr()->TaskRemoveCharacter(m_CurDisciple->id);
    MainGameMgr::S().characterMgr()->RemoveCharacter(m_CurDisciple->id);
    SendEvent(EventID::OnRefreshMainMenuPanel);
    HideSelfWithAnim();
}

} // namespace Moxhaven::Game
