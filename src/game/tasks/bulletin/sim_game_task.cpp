/*
 * Carries a bulletin task from its creation to its pay. The factory finds the table entry and
 * picks the class, and the constructor writes state and time into that entry, so progress lives
 * there and not in the object. Starting marks the task as running, tells the saved data and then
 * leaves the rest to the subclass's `Dispatch`, which binds the disciples through `SetCurTask`.
 * Paying looks its disciples up by that binding, so they must stay bound until everyone has had
 * their share.
 */
#include "game/tasks/bulletin/sim_game_task.h"

#include "base/numbers.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/model/random_weight_helper.h"
#include "game/model/saved/common_task_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/rewards/reward_mgr.h"

namespace Moxhaven::Game {

namespace {

CharacterMgr& Characters() {
    return *MainGameMgr::S().characterMgr();
}

// The result has the length and order of `ids`. Whatever the lookup returns is stored, null
// included, which is why the readers of the recorded list test each entry.
SimGameTask::Disciples ControllersOf(const std::vector<int>& ids) {
    SimGameTask::Disciples disciples;
    for (const int id : ids) disciples.push_back(Characters().GetCharacterController(id));
    return disciples;
}

// The fraction is cut off, not rounded: 15 points give 15 for a win and 7 for a defeat, and a
// single point gives nothing for a defeat.
int ShareOf(int experience, bool isSucess) {
    return TruncateToInt((isSucess ? 1.0f : 0.5f) * static_cast<float>(experience));
}

/// The first when all weigh nothing; null when there are none.
const TaskReward* DrawByWeight(const std::vector<TaskReward>& offers) {
    // Without this, the fallback below would call `front()` on an empty list.
    if (offers.empty()) return nullptr;
    RandomWeightHelper<const TaskReward> pool;
    for (const TaskReward& offer : offers) pool.AddWeightItem(&offer, offer.weight);
    const TaskReward* drawn = pool.GetRandomWeightValue();
    // The result points into `offers`, so that list must outlive its use.
    return drawn ? drawn : &offers.front();
}

/// Answers what was paid. Tasks pay no equipment.
RewardPtr Pay(const TaskReward& offer) {
    using enum TaskRewardType;
    const TaskRewardType type = offer.rewardType;
    // The null reaches `PayReward`, which then announces an empty list.
    if (type == Armor || type == Arms) return nullptr;

    // Coins and food pay exactly `count1`; the other kinds draw their count between `count1` and
    // `count2`.
    const int count = type == Coin || type == Food ? offer.count1 : SimGameTask::RandNumber(offer);
    RewardPtr reward = RewardMgr::S().GetRewardBase(offer, count);
    // Items go straight into the inventory, whether or not a reward object was made. For them that
    // object serves only to be announced.
    if (type == Item) { // Without the sound of picking it.
        MainGameMgr::S().inventoryMgr()->AddItem(PropItem(static_cast<RawMaterial>(offer.id)), count);
    } else if (reward) {
        reward->AcceptReward(1);
    }
    return reward;
}

} // namespace

// The entry is held by reference, so two tasks built on the same one share state and time, and
// building the second overwrites what the first had reached.
SimGameTask::SimGameTask(CommonTaskItemInfo& info, TaskState taskState, int taskTime,
                         const std::vector<int>& recordCharacterID)
    : m_TaskDetailInfo(info), m_RecordCharacterController(ControllersOf(recordCharacterID)) {
    info.taskState = taskState;
    info.taskTime = taskTime;
}

int SimGameTask::TaskId() const {
    return info().id;
}

TaskState SimGameTask::GetCurTaskState() const {
    return info().taskState;
}

SimGameTaskType SimGameTask::GetCurTaskType() const {
    return info().taskType;
}

// Replaces any earlier choice, here and in the save together: the controllers serve the running
// game, the ids outlast it.
void SimGameTask::RecordDiscipleID(const Party& party) {
    m_RecordCharacterController = ControllersOf(party.Keys());
    GameDataMgr::S().GetCommonTaskData().SetRecordChracterID(TaskId(), party.Keys());
}

// Filters a copy, so null entries stay in the member and only the caller's list is free of them.
SimGameTask::Disciples SimGameTask::GetRecordCharacterController() const {
    Disciples present = m_RecordCharacterController;
    std::erase_if(present, [](const auto& disciple) { return !disciple; });
    return present;
}

void SimGameTask::RemoveCharacter(int id) {
    std::erase_if(m_RecordCharacterController,
                  [id](const auto& disciple) { return disciple && disciple->CharacterId() == id; });
    // Ids are reused, so a saved one would come to mean the next recruit.
    if (auto* saved = GameDataMgr::S().GetCommonTaskData().GetCommonTaskItemData(TaskId())) {
        // Removes the id wherever it occurs in the saved list, and does nothing if it is absent.
        std::erase(saved->recordCharacterID, id);
    }
}

// The order matters: `Dispatch` binds the new party to this same task, so clearing after it would
// free the very disciples who were just sent.
void SimGameTask::ExecuteTask(const Disciples& selectedCharacters) {
    ClearCharacterTaskID(); // Those of an abandoned attempt have no share in this one.
    MarkRunning(selectedCharacters);
    GameDataMgr::S().GetCommonTaskData().OnTaskStarted(TaskId());
    Dispatch(selectedCharacters);
}

// Unlike `ExecuteTask`, this frees nobody first and reports a resumption to the saved data, not a
// start.
void SimGameTask::ResumeTask(const Disciples& characters) {
    MarkRunning(characters);
    GameDataMgr::S().GetCommonTaskData().OnTaskResumed(TaskId());
    Dispatch(characters);
}

// Each entry is dereferenced, so the list must hold no nulls. `GetRecordCharacterController`
// returns such a list.
void SimGameTask::MarkRunning(const Disciples& characters) {
    for (const auto& disciple : characters) CharacterIDs.push_back(disciple->CharacterId());
    info().taskState = TaskState::Running;
}

// Goes by the task's id and not by `CharacterIDs`, so it also frees disciples whom this object did
// not send itself.
void SimGameTask::ClearCharacterTaskID() const {
    for (const auto& disciple : Characters().GetAllCharacterInTask(TaskId())) disciple->SetCurTask(nullptr);
}

int SimGameTask::GetExpReward(bool isSucess) const {
    return ShareOf(info().expReward, isSucess);
}

void SimGameTask::ClaimReward(bool isSucess) {
    // Taken once, while the disciples are still bound. Each gets the full share, not a split: with
    // an `expReward` of 100, three disciples gain 100 apiece for a win and 50 apiece for a defeat.
    const Disciples disciples = Characters().GetAllCharacterInTask(TaskId());
    for (const auto& disciple : disciples) disciple->AddExp(GetExpReward(isSucess));
    for (const auto& disciple : disciples) {
        disciple->characterModel().DistributionKungfuExp(ShareOf(info().kongfuReward, isSucess));
    }
    if (isSucess) {
        PayReward();
        CharacterIDs.clear();
    }
    // Comes last and after a defeat too, so that the disciples are free for other work either way.
    ClearCharacterTaskID();
}

// The event goes out even when nothing was paid, for want of offers or because equipment was
// drawn, so listeners must accept an empty list.
void SimGameTask::PayReward() const {
    RewardList paid;
    const TaskReward* offer = DrawByWeight(info().itemRewards);
    if (RewardPtr reward = offer ? Pay(*offer) : nullptr) paid.push_back(std::move(reward));
    EventSystem::S().Send(EventID::OnReciveRewardList, paid);
}

int SimGameTask::RandNumber(const TaskReward& taskReward) {
    if (taskReward.count1 == taskReward.count2) return taskReward.count1;
    // `Range` leaves out its upper bound, hence the added one: counts of 2 and 5 call `Range(2,
    // 6)` and give 2, 3, 4 or 5.
    return Random::Range(taskReward.count1, taskReward.count2 + 1);
}

void TaskBattle::Dispatch(const Disciples& characters) {
    for (const auto& disciple : characters) disciple->SetCurTask(this);
}

// The handler covers the whole body. An exception is logged and goes no further, so whoever
// started the task carries on.
void TaskCollectRes::Dispatch(const Disciples& characters) try {
    // For a collect task, `subType` is the kind of thing to gather. It is asked for before any
    // disciple enters the collecting state.
    MainGameMgr::S().commonTaskMgr()->SpawnTaskCollectableItem(static_cast<CollectedObjType>(info().subType));
    for (const auto& disciple : characters) {
        disciple->SetCurTask(this);
        disciple->SetState(CharacterStateID::CollectRes);
    }
} catch (const std::exception& error) {
    Log::e("Task collect res error: {0}", error.what());
}

SimGameTaskPtr SimGameTaskFactory::SpawnTask(int taskId, SimGameTaskType taskType, TaskState taskState, int taskTime,
                                             const std::vector<int>& recordCharacterID) {
    CommonTaskItemInfo* info = TDCommonTaskTable::GetMainTaskItemInfo(taskId);
    // Both failures return before a task is built, so the table entry keeps its state and time.
    if (!info) {
        Log::e("Task info not found, id: {0}", taskId);
        return nullptr;
    }
    switch (taskType) {
    case SimGameTaskType::Battle: return std::make_shared<TaskBattle>(*info, taskState, taskTime, recordCharacterID);
    case SimGameTaskType::Collect: return std::make_shared<TaskCollectRes>(*info, taskState, taskTime);
    default: Log::e("Task {0} is of type {1}, which cannot be played", taskId, EnumName(taskType)); return nullptr;
    }
}

} // namespace Moxhaven::Game
