// The saved story objectives.
#pragma once

#include "game/model/saved/saved_task_list.h"

namespace Moxhaven::Game {

using MainTaskItemData = SavedTask;

class MainTaskData : public SavedTaskList<MainTaskItemData> {
public:
    /// Adds the first objective.
    void SetDefaultValue();

    MainTaskItemData* GetMainTaskItemData(int taskId) { return Find(taskId); }
    void AddTask(int taskId, SimGameTaskType taskType, int subType, TaskState taskState);
    /// A finished objective waits, `Unclaimed`, for its reward to be taken.
    void SetTaskFinished(int taskId) { SetState(taskId, TaskState::Unclaimed); }
    /// The same, but it throws when the task has no record.
    void OnTaskFinished(int taskId);

    FIELDS(taskList)
};

} // namespace Moxhaven::Game
