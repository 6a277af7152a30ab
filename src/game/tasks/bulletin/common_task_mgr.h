#pragma once

#include "base/date_time.h"
#include "game/model/addressable_loaders.h"
#include "game/model/facility_types.h"
#include "game/model/mgr.h"
#include "game/tasks/bulletin/sim_game_task.h"

#include <map>

namespace Moxhaven::Game {

class CommonTaskData;
class TaskCollectableItem;
class TaskPos;

/// Runs the bulletin board: keeps its tasks and their saved entries in step, and tops the offer up.
class CommonTaskMgr : public Component, public IMgr {
    COMPONENT(CommonTaskMgr, Component)

public:
    void OnInit() override;
    /// Restores the saved tasks. The disciples and facilities must exist by then.
    void InitTaskList();
    void OnUpdate() override;

    const std::vector<SimGameTaskPtr>& CurTaskList() const { return m_CurTaskList; }
    SimGameTaskPtr GetSimGameTask(int taskID) const;
    bool IsTaskExist(int taskId) const { return GetSimGameTask(taskId) != nullptr; }

    /// Begins a new day if one has come, and tops the offer up unless the day's limit is reached.
    void RefreshTask();
    bool IsTodayMissionAllClear() const;
    /// Puts a task on the board and into the save.
    void GenerateTask(int taskId, SimGameTaskType taskType, int subType, int taskTime);

    void SetTaskFinished(int taskId, TaskState taskState);
    /// Takes a won task off the board. The paying is `SimGameTask::ClaimReward`'s.
    void ClaimReward(int taskId);
    void RemoveTask(int taskId);
    /// For a disciple who is leaving the sect.
    void TaskRemoveCharacter(int id) const;

    int GetTaskExecutedTime(int taskId) const;
    void SetTaskExcutedTime(int taskId, int time) const;

    // What collect tasks put into the world: at most one of a kind.
    void SpawnTaskCollectableItem(CollectedObjType collectedObjType);
    void RemoveTaskCollectableItem(CollectedObjType collectedObjType);
    Ref<TaskCollectableItem> GetTaskCollectableItem(CollectedObjType collectedObjType) const;
    /// These have fixed places in the sect.
    static bool IsNotNeedToSpawnTaskItem(CollectedObjType collectedObjType);

private:
    SimGameTaskPtr AddTask(int taskId, SimGameTaskType taskType, TaskState taskState, int taskTime,
                           const std::vector<int>& recordCharacterID);
    void DropTask(int taskId);
    static void GatherAtBoard(const SimGameTaskPtr& task, const SimGameTask::Disciples& disciples);
    void RefreshCommonTask();
    void DrawTasks(int count);
    void RefreshRedPoint() const;

    CommonTaskData* m_CommonTaskData = nullptr;
    std::vector<SimGameTaskPtr> m_CurTaskList;
    /// How many tasks the board offers.
    int m_CommonTaskCount = 2;
    DateTime m_LastRefreshCommonTaskTime;
    /// Seconds since the last look at the offer.
    float m_TaskRefreshTime = 0;
    Ref<TaskPos> m_TaskPos;
    std::map<CollectedObjType, AddressableGameObjectLoader> m_TaskObjLoaderDic;
};

} // namespace Moxhaven::Game
