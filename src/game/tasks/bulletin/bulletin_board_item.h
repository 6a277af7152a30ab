#pragma once

#include "framework/runtime/events/event_register_helper.h"
#include "game/model/choosing/disciple_cell.h"
#include "game/model/item_icom.h"
#include "game/tasks/bulletin/sim_game_task.h"

namespace Brask {
class AbstractPage;
class AbstractPanel;
} // namespace Brask

namespace Moxhaven::Game {

/// A place of a task's party on its card. A tap sends `OnBulletinSendDiscipleDicEvent` {task}.
class BulletinBoardDisciple : public DiscipleCell {
    COMPONENT(BulletinBoardDisciple, DiscipleCell)

public:
    void OnInit(SimGameTaskPtr task) { m_CurTaskInfo = std::move(task); }

private:
    void OnClick() override;

    SimGameTaskPtr m_CurTaskInfo;
};

/// A task's card on the board. Unfolded, it shows the story, the rewards and the party; that folds the other cards.
class BulletinBoardItem : public Component, public ItemICom {
    COMPONENT(BulletinBoardItem, Component)

public:
    /// The item is the task, and the one argument the panel.
    void OnInit(const Arg& item, Action action, const Args& args) override;
    /// Waits until a timed task has run its course, and then redraws its state.
    Routine CountDown();

private:
    void WhenDisabled() override { m_Listeners.UnRegisterAll(); }
    void Listen();

    void RefreshFixedInfo(AbstractPage& panel) const;
    void ShowRewards(AbstractPage& panel) const;
    void RefreshPanelInfo() const;
    void RefreshDiscipleInfo();
    void RefreshTaskState() const;

    void OnPartyChosen(int key, const Args& param);
    void OnPlaceTapped(int key, const Args& param);
    void OnCardUnfolded(int key, const Args& param);
    void ToggleFold();
    void OpenSendOff();
    void OpenCallback(AbstractPanel* panel);
    void AskToGiveUp();
    void OnSucessEvent();

    Ref<Image> m_TaskPhoto;
    Ref<Text> m_TaskName, m_TaskIntrodution, m_FuncBtnText, m_Description, m_Baozi;
    Ref<Button> m_FuncBtn, m_DeclinedBtn, m_GoToBtn;
    Ref<Node> m_Arrow, m_Over, m_Bottom, m_MiddleDown, m_BulletinBoardDisciple;
    // One entry of each for a reward.
    std::vector<Ref<Node>> m_Res;
    std::vector<Ref<Image>> m_ResImg, m_ResKungfuName;
    std::vector<Ref<Text>> m_ResValue;

    bool IsOpen = false;
    SimGameTaskPtr m_CurTaskInfo;
    std::vector<Ref<BulletinBoardDisciple>> m_BulletinBoardDiscipleList;
    Party m_SelectedDiscipleDic;
    EventRegisterHelper m_Listeners{EventSystem::S()};

    FIELDS(m_TaskPhoto, m_TaskName, m_TaskIntrodution, m_FuncBtnText, m_Description, m_Baozi, m_FuncBtn, m_DeclinedBtn,
           m_GoToBtn, m_Arrow, m_Over, m_Bottom, m_MiddleDown, m_BulletinBoardDisciple, m_Res, m_ResImg,
           m_ResKungfuName, m_ResValue)
};

} // namespace Moxhaven::Game
