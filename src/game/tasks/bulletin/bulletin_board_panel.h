#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/tasks/bulletin/sim_game_task.h"

namespace Moxhaven::Game {

/// The tasks on offer, a card each. The list is made when it opens, and not kept up afterwards.
class BulletinBoardPanel : public AbstractPopup {
    COMPONENT(BulletinBoardPanel, AbstractPopup)

private:
    void OnOpen() override;
    void EachFrame() override;
    void CreateTask(const SimGameTaskPtr& task);

    Ref<Node> m_TaskContParent, m_BulletinBoardtem;
    /// For when the day's tasks are used up, and for a board that is merely empty.
    Ref<Node> m_NoTaskImg, m_BareBoard;
    OrderedMap<int, Ref<Node>> m_TaskObjDic;

    FIELDS(m_TaskContParent, m_BulletinBoardtem, m_NoTaskImg, m_BareBoard)
};

/// The text and the rewards of the task that is its argument, and a way on to the send-off.
class TaskDetailsPanel : public AbstractPopup {
    COMPONENT(TaskDetailsPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void Accept();

    Ref<Text> m_TaskCont, m_RewardValueOne;
    Ref<Button> m_AcceptBtn, m_RefuseBtn;
    SimGameTaskPtr m_CurTaskInfo;

    FIELDS(m_TaskCont, m_RewardValueOne, m_AcceptBtn, m_RefuseBtn)
};

} // namespace Moxhaven::Game
