// What the saved lists of main tasks and of bulletin-board tasks have in common.
#pragma once

#include "base/fields.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "game/model/task_types.h"

#include <algorithm>
#include <vector>

namespace Moxhaven::Game {

struct SavedTask {
    int taskId = 1;
    SimGameTaskType taskType = SimGameTaskType::None;
    /// The `CollectedObjType` of a collect task.
    int taskSubType = 1;
    TaskState taskState = TaskState::None;
    /// In seconds.
    int taskTime = 0;

    FIELDS(taskId, taskType, taskSubType, taskState, taskTime)
};

template <class Entry>
class SavedTaskList : public DataDirtyHandler {
public:
    bool IsTaskExist(int taskId) { return Find(taskId) != nullptr; }

    // Erases the first entry with this ID. The data is marked dirty even when no entry was found.
    void RemoveTask(int taskId) {
        const auto entry = std::ranges::find(taskList, taskId, &Entry::taskId);
        if (entry != taskList.end()) taskList.erase(entry);
        SetDataDirty();
    }

    // A missing task is logged but doesn't stop the call: `RemoveTask` then erases nothing and
    // still marks the data dirty.
    void OnTaskRewardClaimed(int taskId) {
        if (!IsTaskExist(taskId)) Log::e("OnTaskRewardClaimed, task not found in list : {0}", taskId);
        RemoveTask(taskId);
    }

    std::vector<Entry> taskList;

protected:
    /// Good until the list changes.
    Entry* Find(int taskId) {
        const auto entry = std::ranges::find(taskList, taskId, &Entry::taskId);
        return entry == taskList.end() ? nullptr : &*entry;
    }

    // Keeps task IDs unique by refusing a second entry, which leaves the existing one untouched.
    // It doesn't call `SetDataDirty` itself, unlike `RemoveTask` and `SetState`.
    void Add(const SavedTask& task) {
        if (IsTaskExist(task.taskId)) {
            Log::e("Task already exists, taskId: {0} task subId: {1}", task.taskId, task.taskSubType);
            return;
        }
        // `Entry` may have fields beyond those of `SavedTask`. The cast assigns only the shared
        // part, so the others keep their defaults.
        static_cast<SavedTask&>(taskList.emplace_back()) = task;
    }

    // An unknown ID changes nothing and leaves the data unmarked.
    void SetState(int taskId, TaskState state) {
        if (Entry* entry = Find(taskId)) {
            entry->taskState = state;
            SetDataDirty();
        }
    }
};

} // namespace Moxhaven::Game
