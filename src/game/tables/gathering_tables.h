// Where materials come from: the nodes that disciples are sent to, and the spots that fill by themselves.
#pragma once

#include "framework/data/tables/table.h"
#include "game/model/facility_types.h"
#include "game/model/task_reward.h"

#include <deque>

namespace Moxhaven::Game {

struct TDWork {
    void Reset();

    int workID = 0, homeLevel = 0;
    std::string collectObjType, workName, workTalk, reward, speReward;
    int workTime = 0, workInterval = 0, waitingTime = 0, storeAmount = 0, meanWhileWorkman = 0;
    std::vector<std::string> workTalkLst;
    FIELDS(workID, homeLevel, collectObjType, workName, workTalk, reward, speReward, workTime, workInterval,
           waitingTime, storeAmount, meanWhileWorkman)
};

/// One kind of node.
struct WorkConfigItem {
    explicit WorkConfigItem(const TDWork& row);

    /// Empty when the node has no lines: show no bubble then.
    std::string RandomTalk() const;

    int workId, unlockHomeLevel;
    CollectedObjType collectedObjType;
    std::string workName;
    std::vector<std::string> workTalk;
    std::vector<TaskReward> itemRewards, specialRewards;
    /// Seconds: of collecting, until the next bubble, and until the node sends a disciple by itself.
    int workTime, workInterval, waitingTime;
    int storeAmount, maxWorkManCount;
};

class TDWorkTable : public Table<TDWorkTable, TDWork, "Work"> {
public:
    /// The first row of the kind, or null.
    static const WorkConfigItem* GetWorkConfigItem(CollectedObjType collectedObjType);

    static inline TableIndex<std::deque<WorkConfigItem>> workList;

private:
    friend Table;
    static void CompleteRowAdd(const Row& row) { workList.emplace_back(row); }
};

/// A row's id is also its position, from 0.
struct TDCollectConfig {
    int id = 0;
    std::string type;
    int lobbyLevelRequired = 0, itemId = 0;
    /// The chance, in 10000, that a unit brings the special item too.
    int specialRate = 0;
    int specialItemId = 0;
    /// Minutes for one unit.
    int productTime = 0;
    int maxStore = 0, collectMin = 0;
    FIELDS(id, type, lobbyLevelRequired, itemId, specialRate, specialItemId, productTime, maxStore, collectMin)
};

struct TDCollectConfigTable : Table<TDCollectConfigTable, TDCollectConfig, "CollectConfig"> {};

} // namespace Moxhaven::Game
