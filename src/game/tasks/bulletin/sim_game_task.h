// A task of the bulletin board, from its offer to its pay.
#pragma once

#include "base/ref.h"
#include "game/model/choosing/party.h"
#include "game/model/task_reward.h"
#include "game/model/task_types.h"

namespace Moxhaven::Game {

class CharacterController;
struct CommonTaskItemInfo;

/// Shared by the manager and the panels: it pays after the manager has dropped it.
class SimGameTask : public Object {
public:
    using Disciples = std::vector<Ref<CharacterController>>;

    /// The state and the time are kept in `info`, which is the table's own.
    SimGameTask(CommonTaskItemInfo& info, TaskState taskState, int taskTime,
                const std::vector<int>& recordCharacterID = {});

    int TaskId() const;
    CommonTaskItemInfo& info() const { return m_TaskDetailInfo; }
    TaskState GetCurTaskState() const;
    SimGameTaskType GetCurTaskType() const;

    // The disciples whom the player has chosen, whether or not they have left yet.
    void RecordDiscipleID(const Party& party);
    Disciples GetRecordCharacterController() const;
    void RemoveCharacter(int id);

    void ExecuteTask(const Disciples& selectedCharacters);
    /// The same for a task that was running when the game last stopped. It does not count towards the day's limit.
    void ResumeTask(const Disciples& characters);
    /// Frees every disciple whose record names this task.
    void ClearCharacterTaskID() const;

    /// Pays the experience, and on success one reward, which is announced as `OnReciveRewardList`.
    void ClaimReward(bool isSucess);
    /// What each disciple gains: half for a defeat.
    int GetExpReward(bool isSucess) const;
    /// Both ends of the range are included.
    static int RandNumber(const TaskReward& taskReward);

    /// Those who were sent.
    std::vector<int> CharacterIDs;

protected:
    /// What starting means for this kind of task.
    virtual void Dispatch(const Disciples& characters) = 0;

private:
    void MarkRunning(const Disciples& characters);
    void PayReward() const;

    CommonTaskItemInfo& m_TaskDetailInfo;
    Disciples m_RecordCharacterController;
};

using SimGameTaskPtr = std::shared_ptr<SimGameTask>;

/// Only binds its disciples: whoever starts it also starts the battle.
class TaskBattle : public SimGameTask {
public:
    using SimGameTask::SimGameTask;

private:
    void Dispatch(const Disciples& characters) override;
};

/// Sends its disciples gathering. It stays on the board until it is given up.
class TaskCollectRes : public SimGameTask {
public:
    using SimGameTask::SimGameTask;

private:
    void Dispatch(const Disciples& characters) override;
};

namespace SimGameTaskFactory {

/// Null, and an error in the log, for an id that the table lacks or a type that cannot be played.
SimGameTaskPtr SpawnTask(int taskId, SimGameTaskType taskType, TaskState taskState, int taskTime,
                         const std::vector<int>& recordCharacterID);

} // namespace SimGameTaskFactory
} // namespace Moxhaven::Game
