/*
 * Fills the saved list of story tasks and marks finished ones as waiting to be claimed.
 */
#include "game/model/saved/main_task_data.h"

#include "base/ref.h"
#include "game/model/facility_types.h"
#include "game/tables/task_tables.h"

namespace Moxhaven::Game {

namespace {
constexpr int kFirstTaskId = 10010;
}

void MainTaskData::SetDefaultValue() {
    AddTask(kFirstTaskId, SimGameTaskType::Collect, static_cast<int>(CollectedObjType::WuWood), TaskState::NotStart);
}

void MainTaskData::AddTask(int taskId, SimGameTaskType taskType, int subType, TaskState taskState) {
    const MainTaskItemInfo* info = TDMainTaskTable::GetMainTaskItemInfo(taskId);
    // The time is copied from the task's row; an id without a row gets 0.
    Add({taskId, taskType, subType, taskState, info ? info->taskTime : 0});
}

void MainTaskData::OnTaskFinished(int taskId) {
    // The task must have been added before.
    Require(Find(taskId)).taskState = TaskState::Unclaimed;
    SetDataDirty();
}

} // namespace Moxhaven::Game
