/*
 * Shows a battle while it runs and books its result. Opening reads the battle's cause from the
 * arguments, fills in both sides and starts the commentary; from then on health, clock and outcome
 * arrive as events. An outcome is booked first, then handed to the settlement panel, and closes
 * the commentary. Giving up is a separate way out, which stops the battle and books nothing.
 */
#include "game/tasks/battle/combat_interface_panel.h"

#include "engine/scene/time.h"
#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/saved/clan_data.h"
#include "game/model/ui_id.h"
#include "game/shell/assets/panel_pool.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/panels/log_panel.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/task_tables.h"
#include "game/tasks/battle/battle_field.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/challenge/chapter_mgr.h"
#include "game/tasks/rewards/promotions.h"

namespace Moxhaven::Game {

namespace {

// Promotions earned during the fight are only queued here. The settlement panel has the pool show
// them on the way out, so they do not cover the battle.
void QueueRiseInStage(int key, const Args& args) {
    PanelPool::S().AddPromotion(
        std::make_shared<DiscipleRiseStage>(static_cast<EventID>(key), args.Get<int>(0), args.Get<int>(1)));
}

void QueueBreakthrough(int key, const Args& args) {
    // An event whose second argument is not a `CharacterKongfuDBData` is passed over.
    if (const auto kungfu = args[1].TryGet<CharacterKongfuDBData>())
        PanelPool::S().AddPromotion(
            std::make_shared<WugongBreakthrough>(static_cast<EventID>(key), args.Get<int>(0), *kungfu));
}

std::string OurName() {
    return Clan().GetClanName();
}

} // namespace

void CombatInterfacePanel::OnUIInit() {
    Super::OnUIInit();
    m_CloseBtn->onClick.Add({this, &CombatInterfacePanel::AskToGiveUp});
    RegisterEvent(EventID::OnRefreshBattleProgress, {this, &CombatInterfacePanel::OnProgress});
    RegisterEvent(EventID::OnBattleSuccessed, {this, [this] { OnOutcome(true); }});
    RegisterEvent(EventID::OnBattleFailed, {this, [this] { OnOutcome(false); }});
    RegisterEvent(EventID::OnCharacterUpgrade, &QueueRiseInStage);
    RegisterEvent(EventID::OnKongfuLibraryUpgrade, &QueueBreakthrough);
    RegisterEvent(EventID::OnBattleSecondEvent,
                  {this, [this](int, const Args& args) { m_CombatTime->SetText(args.Get<std::string>(0)); }});
}

void CombatInterfacePanel::OnPanelOpen(const Args& args) {
    // Has to come first: the lines below and the handlers of the outcome read the cause without
    // checking that it is there.
    m_Cause.emplace(args);
    ShowSides();
    // The first second was announced before this panel was there to hear it.
    m_CombatTime->SetText(BattleFieldMgr::SplicingTime(BattleFieldMgr::BattleMaxTime));
    // A task's enemies come as the third argument, after those of the cause, while a level carries
    // its own list.
    m_Record->Begin(m_Cause->IsTask() ? args.Get<std::vector<EnemyConfig>>(2) : m_Cause->level->enemiesList);
}

void CombatInterfacePanel::ShowSides() {
    const BattleFieldMgr& battle = *MainGameMgr::S().battleFieldMgr();
    m_LeftSchoolNameValue->SetText(OurName());
    // The first of our fighters lends the portrait. With nobody on the list the image is left as
    // it is.
    if (!battle.OurCharacterList().empty()) {
        const CharacterItemPtr leader = battle.OurCharacterList().front()->characterModel().characterItem();
        m_LeftHead->SetSprite(FindSprite(leader->GetHeadSpriteName()));
    }

    if (m_Cause->IsTask()) {
        const CommonTaskItemInfo& task = m_Cause->task->info();
        m_RightSchoolNameValue->SetText(Tr(task.enemyClan));
        m_MatchNameValue->SetText(Tr(task.title));
        m_RightHead->SetSprite(FindSprite("enemy_icon_" + task.iconRes));
    } else {
        // A clan type without a name leaves the label blank.
        m_RightSchoolNameValue->SetText(CommonUIMethod::GetClanName(m_Cause->chapter->clanType).value_or(""));
        m_MatchNameValue->SetText(Tr(m_Cause->level->battleName));
        m_RightHead->SetSprite(FindSprite("enemy_icon_" + m_Cause->level->enemyHeadIcon));
        // Only a level changes the backdrop here, to suit the clan of its chapter; for a task it
        // is left alone.
        battle.battleField()->ChangeBgSpriteRender(m_Cause->chapter->clanType);
    }
}

void CombatInterfacePanel::OnPanelHideComplete() {
    Super::OnPanelHideComplete();
    // Closing waits until the hiding animation has played, so `GiveUp` need only start it.
    CloseSelfPanel();
}

// The first value is for our side on the left, the second for the enemy on the right.
void CombatInterfacePanel::OnProgress(int, const Args& args) {
    m_LeftBloodStick->SetValue(args.Get<float>(0));
    m_RightBloodStick->SetValue(args.Get<float>(1));
}

void CombatInterfacePanel::OnOutcome(bool won) {
    // From here on the settlement leads the way out.
    m_CloseBtn->SetActive(false);
    BookOutcome(won);
    Args settlement = m_Cause->ToArgs();
    // The result goes in last because the settlement panel looks for it in the last place, however
    // many arguments the cause has.
    settlement.Add(won);
    UIMgr::S().OpenPanel(UIID::CombatSettlementPanel, settlement);

    // Read back from the labels that `ShowSides` filled: the title of a task, or the clan of a
    // level. The winner is passed first, so the names change places on a defeat.
    const std::string opponent = (m_Cause->IsTask() ? m_MatchNameValue : m_RightSchoolNameValue)->text();
    m_Record->End(won ? OurName() : opponent, won ? opponent : OurName());
}

// A lost level changes nothing, while a lost task is taken off the board. A won task is marked as
// finished and then claimed under the same id.
void CombatInterfacePanel::BookOutcome(bool won) const {
    if (!m_Cause->IsTask()) {
        if (won) MainGameMgr::S().chapterMgr()->PassCheckpoint(m_Cause->chapter->chapterId, m_Cause->level->level);
        return;
    }
    CommonTaskMgr& board = *MainGameMgr::S().commonTaskMgr();
    const int taskId = m_Cause->task->TaskId();
    if (!won) return board.RemoveTask(taskId);
    board.SetTaskFinished(taskId, TaskState::Finished);
    board.ClaimReward(taskId);
}

void CombatInterfacePanel::AskToGiveUp() {
    using CommonUIMethod::GetStringForTableKey;
    AudioManager::S().PlayButtonSound();
    // The game stands still while the question is open, so both answers have to set the time scale
    // back to 1: the refusal does it in its own callback, the acceptance in `GiveUp`.
    LogPanel::Ask({GetStringForTableKey("Challenge_Log_Title"), GetStringForTableKey("Challenge_Log_Content"),
                   GetStringForTableKey("Challenge_Log_AcceptBtnTxt"),
                   GetStringForTableKey("Challenge_Log_RefuseBtnTxt")},
                  {this, &CombatInterfacePanel::GiveUp}, [] { Time::SetTimeScale(1); });
    Time::SetTimeScale(0);
}

void CombatInterfacePanel::GiveUp() {
    // Without this the scale of 0 set for the question would outlast the battle.
    Time::SetTimeScale(1);
    MainGameMgr::S().battleFieldMgr()->StopBattleCoroutine();
    SendEvent(EventID::OnExitBattle);
    HideSelfWithAnim();
    m_Cause->GoBack();
}

} // namespace Moxhaven::Game
