/*
 * Draws one task as a folding card and lets the player choose its party, send it off or give it
 * up. OnInit must come first, since it stores the task that the other methods read and registers
 * the listeners. Cards and party places talk through events that reach all listening cards, so
 * each handler compares the task before it acts. A chosen party comes back as
 * OnBulletinSelectedConfirmEvent and is kept in m_SelectedDiscipleDic, which fills the places and
 * is handed to the send-off panel when that opens.
 */
#include "game/tasks/bulletin/bulletin_board_item.h"

#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/party/send_disciples_panel.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/define.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/panels/log_panel.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/rewards/reward_icon.h"
#include "game/tasks/rewards/reward_mgr.h"

namespace Moxhaven::Game {

namespace {

/// It is shown, but never taken.
int FoodCost(const CommonTaskItemInfo& task) {
    // The two tutorial tasks show 0; a task for 3 disciples shows three times
    // WORK_NEED_FOOD_COUNT.
    const bool isTutorial = task.id == 9001 || task.id == 9002;
    return isTutorial ? 0 : task.characterAmount * Define::WORK_NEED_FOOD_COUNT;
}

} // namespace

void BulletinBoardDisciple::OnClick() {
    EventSystem::S().Send(EventID::OnBulletinSendDiscipleDicEvent, m_CurTaskInfo);
}

void BulletinBoardItem::OnInit(const Arg& item, Action, const Args& args) {
    m_CurTaskInfo = item.As<SimGameTaskPtr>();
    node().SetName("BulletinBoardItem" + std::to_string(m_CurTaskInfo->TaskId()));
    Listen();
    RefreshFixedInfo(*args.Get<Ref<AbstractPage>>(0));
    RefreshPanelInfo();
    // The places must exist before RefreshTaskState, which sets whether each can be tapped.
    RefreshDiscipleInfo();
    RefreshTaskState();
}

void BulletinBoardItem::Listen() {
    m_Listeners.Register(EventID::OnBulletinSelectedConfirmEvent, {this, &BulletinBoardItem::OnPartyChosen});
    m_Listeners.Register(EventID::OnBulletinSendDiscipleDicEvent, {this, &BulletinBoardItem::OnPlaceTapped});
    m_Listeners.Register(EventID::OnStowPanelEvent, {this, &BulletinBoardItem::OnCardUnfolded});

    for (const auto& button : {m_FuncBtn, m_GoToBtn, m_DeclinedBtn}) {
        button->onClick.Add([] { AudioManager::S().PlayButtonSound(); });
    }
    m_FuncBtn->onClick.Add({this, &BulletinBoardItem::ToggleFold});
    m_GoToBtn->onClick.Add({this, &BulletinBoardItem::OpenSendOff});
    m_DeclinedBtn->onClick.Add({this, &BulletinBoardItem::AskToGiveUp});
}

void BulletinBoardItem::RefreshFixedInfo(AbstractPage& panel) const {
    const CommonTaskItemInfo& task = m_CurTaskInfo->info();
    m_TaskName->SetText(Tr(task.title));
    m_TaskIntrodution->SetText(Tr(task.desc));
    m_Description->SetText(CommonUIMethod::TextIndent() + Tr(task.taskTxt));
    m_TaskPhoto->SetSprite(panel.FindSprite("enemy_icon_" + task.iconRes));
    m_Baozi->SetText(std::to_string(FoodCost(task)));
    ShowRewards(panel);
}

void BulletinBoardItem::ShowRewards(AbstractPage& panel) const {
    const std::vector<TaskReward>& offers = m_CurTaskInfo->info().itemRewards;
    // A task with more rewards than the card has slots shows none of them: with 4 slots, 5 offers
    // leave the row as it was.
    if (offers.size() > m_Res.size()) return;
    for (size_t i = 0; i < offers.size(); ++i) {
        const RewardPtr reward = RewardMgr::S().GetRewardBase(offers[i], offers[i].count1);
        // A skipped reward leaves its slot untouched, and the later ones don't move up.
        if (!reward) continue;
        m_Res[i]->SetActive(true);
        RewardIcon::Show(panel, *reward, *m_ResImg[i], *m_ResKungfuName[i]);
        m_ResValue[i]->SetText(std::to_string(reward->Count()));
    }
}

void BulletinBoardItem::RefreshPanelInfo() const {
    using namespace CommonUIMethod;
    m_Arrow->SetLocalScale({1, IsOpen ? -1.0f : 1.0f, 1});
    m_Bottom->SetActive(IsOpen);
    if (!IsOpen && m_CurTaskInfo->GetCurTaskState() == TaskState::Unclaimed) {
        m_FuncBtnText->SetText(GetStrForColor("#657D5D", "BulletinBoard_Reward"));
    } else {
        m_FuncBtnText->SetText(
            GetStringForTableKey(IsOpen ? Define::BULLETINBOARD_PUTAWAY : Define::BULLETINBOARD_VIEWDETAILS));
    }
}

void BulletinBoardItem::RefreshDiscipleInfo() {
    // Places are appended and never cleared, so this is to run once for a card. A task for 3 with
    // 1 recorded disciple gets 3 places, and Fill is given a party of one.
    for (int i = 0; i < m_CurTaskInfo->info().characterAmount; ++i) {
        const auto place = DiscipleCell::Create<BulletinBoardDisciple>(*m_BulletinBoardDisciple, m_MiddleDown);
        place->OnInit(m_CurTaskInfo);
        m_BulletinBoardDiscipleList.push_back(place);
    }
    for (const auto& disciple : m_CurTaskInfo->GetRecordCharacterController()) {
        m_SelectedDiscipleDic[disciple->CharacterId()] = disciple->characterModel().characterItem();
    }
    DiscipleCell::Fill(m_BulletinBoardDiscipleList, m_SelectedDiscipleDic);
}

void BulletinBoardItem::RefreshTaskState() const {
    const TaskState state = m_CurTaskInfo->GetCurTaskState();
    // Every state other than NotStart and Running counts as over here, so Unclaimed and Finished
    // both show the mark.
    m_Over->SetActive(state != TaskState::NotStart && state != TaskState::Running);
    for (const auto& place : m_BulletinBoardDiscipleList) place->SetBtnClick(state != TaskState::Running);
}

Routine BulletinBoardItem::CountDown() {
    // The time comes from the board's record, not from this routine, so it is looked up again each
    // frame; a task time of 0 passes straight through.
    const CommonTaskMgr& board = *MainGameMgr::S().commonTaskMgr();
    while (board.GetTaskExecutedTime(m_CurTaskInfo->TaskId()) < m_CurTaskInfo->info().taskTime) co_await NextFrame();
    RefreshTaskState();
}

void BulletinBoardItem::OnPartyChosen(int, const Args& param) {
    // The event names its task by table row, so ids are compared here, not task pointers.
    if (param.Get<const CommonTaskItemInfo*>(1)->id != m_CurTaskInfo->TaskId()) return;
    m_SelectedDiscipleDic = param.Get<Party>(0);
    DiscipleCell::Fill(m_BulletinBoardDiscipleList, m_SelectedDiscipleDic);
}

void BulletinBoardItem::OnPlaceTapped(int, const Args& param) {
    if (param.Get<SimGameTaskPtr>(0) == m_CurTaskInfo) OpenSendOff();
}

void BulletinBoardItem::OnCardUnfolded(int, const Args& param) {
    // The unfolding card receives its own event too and is spared by the task comparison. Folding
    // through ToggleFold sends nothing, so one unfolding can't set off a chain.
    if (IsOpen && param.Get<bool>(0) && param.Get<SimGameTaskPtr>(1) != m_CurTaskInfo) ToggleFold();
}

void BulletinBoardItem::ToggleFold() {
    IsOpen = !IsOpen;
    RefreshPanelInfo();
    if (IsOpen) EventSystem::S().Send(EventID::OnStowPanelEvent, true, m_CurTaskInfo);
}

void BulletinBoardItem::OpenSendOff() {
    UIMgr::S().OpenPanel(UIID::SendDisciplesPanel, {this, &BulletinBoardItem::OpenCallback},
                         Args{PanelType::Task, m_CurTaskInfo});
}

void BulletinBoardItem::OpenCallback(AbstractPanel* panel) {
    if (auto* sendOff = dynamic_cast<SendDisciplesPanel*>(panel)) sendOff->AddDiscipleDicDic(m_SelectedDiscipleDic);
}

void BulletinBoardItem::AskToGiveUp() {
    LogPanel::Ask({Tr("提示"), Tr("您确定要放弃任务吗")}, {this, &BulletinBoardItem::OnSucessEvent});
}

void BulletinBoardItem::OnSucessEvent() {
    m_CurTaskInfo->ClearCharacterTaskID();
    MainGameMgr::S().commonTaskMgr()->RemoveTask(m_CurTaskInfo->TaskId());
    // The card goes last, as destroying the node ends this component too. BulletinBoardPanel then
    // finds its reference null and no longer counts the card.
    node().DestroyImmediate();
}

} // namespace Moxhaven::Game
