#pragma once

#include "engine/ui/widgets.h"
#include "game/model/item_icom.h"
#include "game/tasks/bulletin/sim_game_task.h"

namespace Moxhaven::Game {

/// A plain card for a task: its title, its number and one button, which leaves the task to the card's owner.
class TaskBackImg : public Component, public ItemICom {
    COMPONENT(TaskBackImg, Component)

public:
    void OnInit(const Arg& item, Action action, const Args& args) override;
    void SetButtonEvent(Delegate<void(const Arg&)> action) override { m_Action = std::move(action); }
    void RefreshPanelInfo() const;

private:
    void OnClick() const;

    Ref<Text> m_TaskName, m_TaskIntrodution, m_BtnText;
    Ref<Button> FuncBtn;
    SimGameTaskPtr m_CurTaskInfo;
    Delegate<void(const Arg&)> m_Action;

    FIELDS(m_TaskName, m_TaskIntrodution, m_BtnText, FuncBtn)
};

} // namespace Moxhaven::Game
