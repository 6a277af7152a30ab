/*
 * Fills one task's card and passes a click on, together with the task, to the action set through
 * `SetButtonEvent`. The card shares ownership of its task.
 */
#include "game/tasks/bulletin/task_back_img.h"

#include "framework/data/language/tr.h"
#include "game/model/define.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/task_tables.h"

namespace Moxhaven::Game {

// The action given here is ignored; only the one from `SetButtonEvent` is called.
void TaskBackImg::OnInit(const Arg& item, Action, const Args&) {
    m_CurTaskInfo = item.As<SimGameTaskPtr>();
    const std::string id = std::to_string(m_CurTaskInfo->TaskId());
    node().SetName("TaskBackImg" + id);
    m_TaskName->SetText(Tr(m_CurTaskInfo->info().title));
    m_TaskIntrodution->SetText(id);
    FuncBtn->onClick.Add({this, &TaskBackImg::OnClick});
    RefreshPanelInfo();
}

void TaskBackImg::RefreshPanelInfo() const {
    // Only these two states have a label of their own. In any other the button keeps the text it
    // already had.
    const TaskState state = m_CurTaskInfo->GetCurTaskState();
    if (state == TaskState::Unclaimed) {
        m_BtnText->SetText(CommonUIMethod::GetStringForTableKey(Define::BULLETINBOARD_RECEIVEREWARDS));
    } else if (state == TaskState::NotStart) {
        m_BtnText->SetText(CommonUIMethod::GetStringForTableKey(Define::BULLETINBOARD_VIEWDETAILS));
    }
}

void TaskBackImg::OnClick() const {
    AudioManager::S().PlayButtonSound();
    m_Action(m_CurTaskInfo);
}

} // namespace Moxhaven::Game
