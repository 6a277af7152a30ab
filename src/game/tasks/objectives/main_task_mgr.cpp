/*
 * Passes a task's change of state first to the observers and then, if the task is finished, to the
 * save.
 */
#include "game/tasks/objectives/main_task_mgr.h"

#include "game/model/saved/main_task_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tasks/objectives/task_item.h"

namespace Moxhaven::Game {

void MainTaskMgr::AddMainTaskObserver(IMainTaskObserver* ob) {
    if (std::ranges::count(m_MainTaskObserverList, ob, &Ref<IMainTaskObserver>::get) == 0) {
        m_MainTaskObserverList.emplace_back(ob);
    }
}

void MainTaskMgr::RemoveMainTaskObserver(const IMainTaskObserver* ob) {
    std::erase_if(m_MainTaskObserverList, [ob](const auto& listed) { return listed.get() == ob; });
}

void MainTaskMgr::OnTaskStateChanged(TaskItem& taskItem) {
    // Goes through a copy, as an observer that adds or removes itself during the call would
    // otherwise upset the iteration.
    for (const auto& observer : std::vector(m_MainTaskObserverList)) {
        if (observer) observer->OnTaskStateChanged(taskItem);
    }
    // Comes last, so observers that look into the save during their call still find the old state.
    if (taskItem.IsFinished()) GameDataMgr::S().GetMainTaskData().OnTaskFinished(taskItem.GetId());
}

} // namespace Moxhaven::Game
