// Main tasks, and the common tasks of the bulletin board.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/task_reward.h"
#include "game/model/task_types.h"

namespace Moxhaven::Game {

struct TDMainTask {
    int taskID = 0;
    std::string triggerType, triggerParam, nextTask;
    int homeLevel = 0;
    std::string taskTitle, taskDescription, type, conditionValue;
    int time = 0;
    std::string reward;
    int specialRewardRate = 0;
    std::string specialReward;
    int expReward = 0, kongfuExpReward = 0;
    std::string taskEvent, conditionType, enemy;
    int roleAmount = 0, roleLevelRequired = 0;
    FIELDS(taskID, triggerType, triggerParam, nextTask, homeLevel, taskTitle, taskDescription, type, conditionValue,
           time, reward, specialRewardRate, specialReward, expReward, kongfuExpReward, taskEvent, conditionType, enemy,
           roleAmount, roleLevelRequired)
};

struct TDCommonTask {
    int taskID = 0;
    std::string triggerType;
    int homeLevel = 0;
    std::string iconRes, taskTitle, taskDescription, taskTxt, type, reward;
    int expReward = 0, kongfuExpReward = 0;
    std::string enemy, enemyClan;
    int roleAmount = 0, roleLevelRequired = 0;
    FIELDS(taskID, triggerType, homeLevel, iconRes, taskTitle, taskDescription, taskTxt, type, reward, expReward,
           kongfuExpReward, enemy, enemyClan, roleAmount, roleLevelRequired)
};

struct TaskEnemy {
    int enemyId, enemyAtk;
};

/// What both kinds of task have. A malformed cell is logged, and leaves what was read before it.
struct TaskItemInfo {
    int GetCharacterAmount() const { return characterAmount; }
    // An index past the ends is logged and gives 0.
    int GetSpecialRewardId(int index) const;
    int GetSpecialRewardValue(int index) const;

    int id = 0;
    SimGameTaskTriggerType triggerType = SimGameTaskTriggerType::Main;
    std::vector<int> nextTaskIdList;
    int needHomeLevel = -1;
    SimGameTaskType taskType = SimGameTaskType::None;
    /// The `CollectedObjType` of a collect task.
    int subType = 0;
    std::string title, desc;
    int specialRewardRate = 0;
    std::vector<TaskReward> specialRewards;
    int characterAmount = 1, characterLevelRequired = 1;
    std::vector<TaskEnemy> taskEnemies;

    // The task object of this id keeps these two up to date, so there is at most one at a time.
    int taskTime = 0;
    TaskState taskState = TaskState::None;
};

struct MainTaskItemInfo : TaskItemInfo {
    explicit MainTaskItemInfo(const TDMainTask& row);

    int GetRewardId(int index) const;
    int GetRewardValue(int index) const;

    std::vector<TaskReward> rewards;
};

struct CommonTaskItemInfo : TaskItemInfo {
    explicit CommonTaskItemInfo(const TDCommonTask& row);

    const std::vector<TaskReward>& GetItemRewards() const { return itemRewards; }
    int GetRewardId(int index) const;
    int GetRewardValue(int index) const;

    std::string taskTxt, iconRes, enemyClan;
    /// One of these is drawn by weight.
    std::vector<TaskReward> itemRewards;
    /// For each disciple.
    int expReward, kongfuReward;
};

/// A repeated id ends the parse. The lists by lobby level hold the tasks of exactly that level.
template <class Self, class Row, TableFile File, class Info>
class TaskTable : public Table<Self, Row, File> {
public:
    static Info* GetMainTaskItemInfo(int taskId) { return taskInfoDic.Find(taskId); }
    static std::vector<Info*> GetAllCommonTaskByLobbyLevel(int lobbyLevel) {
        return Matching(SimGameTaskTriggerType::Common, lobbyLevel);
    }
    static std::vector<const Row*> GetAllTaskByLobbyLevel(int lobbyLevel) {
        return Self::Where(&Row::homeLevel, lobbyLevel);
    }

protected:
    static std::vector<Info*> Matching(SimGameTaskTriggerType triggerType, int lobbyLevel) {
        std::vector<Info*> tasks;
        for (auto& [id, info] : taskInfoDic)
            if (info.triggerType == triggerType && info.needHomeLevel == lobbyLevel) tasks.push_back(&info);
        return tasks;
    }

private:
    friend Table<Self, Row, File>;
    static void CompleteRowAdd(const Row& row) { taskInfoDic.Add(row.taskID, Info(row)); }
    static inline TableIndex<OrderedMap<int, Info>> taskInfoDic;
};

struct TDMainTaskTable : TaskTable<TDMainTaskTable, TDMainTask, "MainTask", MainTaskItemInfo> {
    static std::vector<MainTaskItemInfo*> GetAllDailyTaskByLobbyLevel(int lobbyLevel) {
        return Matching(SimGameTaskTriggerType::Daily, lobbyLevel);
    }

    // The cells that the objective engine reads; nothing for an unknown task.
    static std::optional<std::string> GetConditionType(int taskId);
    static std::optional<std::string> GetConditionValue(int taskId);
    static std::optional<std::string> GetEvent(int taskId);
    static std::optional<std::string> GetReward(int taskId);
};

struct TDCommonTaskTable : TaskTable<TDCommonTaskTable, TDCommonTask, "CommonTask", CommonTaskItemInfo> {};

} // namespace Moxhaven::Game
