// The saved bulletin board: the tasks on offer or under way, and how many were started today.
#pragma once

#include "game/model/saved/saved_task_list.h"

#include <string>

namespace Moxhaven::Game {

struct CommonTaskItemData : SavedTask {
    /// Seconds of `taskTime` already spent.
    int executedTime = 0;
    /// The disciples chosen for it.
    std::vector<int> recordCharacterID;

    FIELDS_AFTER(SavedTask, executedTime, recordCharacterID)
};

class CommonTaskData : public SavedTaskList<CommonTaskItemData> {
public:
    void SetDefaultValue();

    CommonTaskItemData* GetCommonTaskItemData(int taskId) { return Find(taskId); }
    void AddTask(int taskId, SimGameTaskType taskType, int subType, TaskState taskState);
    /// Counts towards today's limit, and sends `OnCommonTaskStart`.
    void OnTaskStarted(int taskId);
    /// For a task that was running when the game last stopped, and has been counted already.
    void OnTaskResumed(int taskId);
    void SetTaskFinished(int taskId) { SetState(taskId, TaskState::Finished); }

    int GetTaskExecutedTime(int taskId);
    void SetTaskExecutedTime(int taskId, int time);
    void SetRecordChracterID(int taskId, std::vector<int> ids);
    void SetLastRefreshTaskDay(int day);
    void SetFinishedTaskCount(int value);

    /// Stays in 1970, so that the board fills as soon as the game starts.
    std::string lastRefreshTime;
    /// Despite its name, the tasks *started* today.
    int finishedTaskCount = 0;
    /// A day of the year.
    int lastRefreshTaskDay = -1;

    FIELDS(taskList, lastRefreshTime, finishedTaskCount, lastRefreshTaskDay)
};

} // namespace Moxhaven::Game
