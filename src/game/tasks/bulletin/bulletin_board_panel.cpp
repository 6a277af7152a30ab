/*
 * Shows the tasks on offer as cards on the board, and one task's details in a popup that leads to
 * the send-off. The board refreshes the task manager and adds missing cards when it opens; each
 * frame it only checks whether the bare board applies. The details popup takes its task from the
 * opening arguments and passes it on when the player accepts.
 */
#include "game/tasks/bulletin/bulletin_board_panel.h"

#include "base/text.h"
#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/battle_types.h"
#include "game/model/item_icom.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"

namespace Moxhaven::Game {

void BulletinBoardPanel::OnOpen() {
    Super::OnOpen();
    CommonTaskMgr& board = *MainGameMgr::S().commonTaskMgr();
    // The refresh comes before the loop so that newly drawn tasks get a card at this opening.
    board.RefreshTask();
    for (const SimGameTaskPtr& task : board.CurTaskList()) {
        // If cards from an earlier opening are still in the map, their tasks get no second one.
        if (task->GetCurTaskState() != TaskState::Finished && !m_TaskObjDic.Contains(task->TaskId())) CreateTask(task);
    }
    m_NoTaskImg->SetActive(board.IsTodayMissionAllClear());
}

void BulletinBoardPanel::CreateTask(const SimGameTaskPtr& task) {
    const Ref<Node> card = Instantiate(*m_BulletinBoardtem, m_TaskContParent);
    card->SetActive(true);
    card->GetComponent<ItemICom>()->OnInit(task, {}, Args{this});
    m_TaskObjDic.Add(task->TaskId(), card);
}

void BulletinBoardPanel::EachFrame() {
    // A card takes itself away when its task is given up.
    const bool hasCards = std::ranges::any_of(m_TaskObjDic, [](const auto& card) { return card.second != nullptr; });
    // The two pictures exclude each other: with no cards left, the bare board shows only if the
    // all-clear picture is hidden.
    m_BareBoard->SetActive(!hasCards && !m_NoTaskImg->activeSelf());
}

void TaskDetailsPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    m_RefuseBtn->onClick.Add({this, &TaskDetailsPanel::OnCloseClick});
    m_AcceptBtn->onClick.Add({this, &TaskDetailsPanel::Accept});
}

void TaskDetailsPanel::OnPanelOpen(const Args& args) {
    m_CurTaskInfo = args.Get<SimGameTaskPtr>(0);
    const CommonTaskItemInfo& task = m_CurTaskInfo->info();
    std::vector<std::string> values;
    values.reserve(task.itemRewards.size());
    // Rewards worth 100 and 5 read "100 / 5".
    for (const TaskReward& offer : task.itemRewards) values.push_back(std::to_string(offer.GetRewardValue()));
    m_RewardValueOne->SetText(Join(values, " / "));
    m_TaskCont->SetText(Tr(task.desc));
}

void TaskDetailsPanel::Accept() {
    AudioManager::S().PlayButtonSound();
    UIMgr::S().OpenPanel(UIID::SendDisciplesPanel, Args{PanelType::Task, m_CurTaskInfo});
    UIMgr::S().ClosePanelAsUIID(UIID::BulletinBoardPanel);
    CloseSelfPanel();
}

} // namespace Moxhaven::Game
