/*
 * Keeps the saved record of the board's tasks, with their run times and parties, and the day's
 * count of started ones. Run times and parties are looked up by task id; an id without a record
 * reads as 0 and ignores writes. Starting and resuming share one path to the Running state and the
 * start event.
 */
#include "game/model/saved/common_task_data.h"

#include "base/date_time.h"
#include "base/numbers.h"
#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"
#include "game/tables/task_tables.h"

namespace Moxhaven::Game {

void CommonTaskData::SetDefaultValue() {
    // The epoch lies far more than the manager's 2.5-minute interval back, so the first draw is
    // due at once.
    lastRefreshTime = DateTime::UnixEpoch().ToString();
}

void CommonTaskData::AddTask(int taskId, SimGameTaskType taskType, int subType, TaskState taskState) {
    Add({taskId, taskType, subType, taskState, Require(TDCommonTaskTable::GetMainTaskItemInfo(taskId)).taskTime});
}

void CommonTaskData::OnTaskStarted(int taskId) {
    // Only a fresh start counts towards the day's limit; OnTaskResumed on its own leaves the count
    // alone.
    finishedTaskCount = SaturatingAdd(finishedTaskCount, 1);
    OnTaskResumed(taskId);
}

void CommonTaskData::OnTaskResumed(int taskId) {
    SetState(taskId, TaskState::Running);
    EventSystem::S().Send(EventID::OnCommonTaskStart, taskId);
}

int CommonTaskData::GetTaskExecutedTime(int taskId) {
    const CommonTaskItemData* entry = Find(taskId);
    return entry ? entry->executedTime : 0;
}

void CommonTaskData::SetTaskExecutedTime(int taskId, int time) {
    if (CommonTaskItemData* entry = Find(taskId)) {
        entry->executedTime = time;
        SetDataDirty();
    }
}

void CommonTaskData::SetRecordChracterID(int taskId, std::vector<int> ids) {
    if (CommonTaskItemData* entry = Find(taskId)) entry->recordCharacterID = std::move(ids);
}

void CommonTaskData::SetLastRefreshTaskDay(int day) {
    lastRefreshTaskDay = day;
    SetDataDirty();
}

void CommonTaskData::SetFinishedTaskCount(int value) {
    finishedTaskCount = value;
    SetDataDirty();
}

} // namespace Moxhaven::Game
