/*
 * Runs the board's tasks: restores them from the save, draws new ones at random, and drops them
 * when they are claimed or given up. The running list m_CurTaskList and the saved list in
 * m_CommonTaskData describe the same tasks, so the two have to be changed together. OnInit must
 * run first to fetch the save data, then InitTaskList to rebuild the running list; after that
 * OnUpdate looks for free places at intervals. The class also loads the collectable objects that
 * tasks need, one at most for each type.
 */
#include "game/tasks/bulletin/common_task_mgr.h"

#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/common_task_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/task_collectable_item.h"
#include "game/tasks/bulletin/task_pos.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {

namespace {

constexpr float kLookIntervalSeconds = 10;
// With a look every 10 seconds, the draw comes at the first look after these 2.5 minutes are over,
// so it can be about 10 seconds late.
constexpr double kRefreshIntervalMinutes = 2.5;
/// Until this guide is over, only the tutorial's tasks are offered: those of level 0.
constexpr int kFirstTaskGuide = 17;
constexpr float kHuddleRadius = 0.3f;

} // namespace

void CommonTaskMgr::OnInit() {
    m_TaskPos = Scene::FindComponent<TaskPos>();
    m_CommonTaskData = &GameDataMgr::S().GetCommonTaskData();
    // A time that can't be parsed becomes the earliest one, which makes a draw due.
    m_LastRefreshCommonTaskTime = DateTime::ParseOrMin(m_CommonTaskData->lastRefreshTime);
}

void CommonTaskMgr::InitTaskList() {
    // The loop runs over a copy, as RemoveTask below changes the saved list.
    for (const CommonTaskItemData& saved : std::vector(m_CommonTaskData->taskList)) {
        const SimGameTaskPtr task =
            AddTask(saved.taskId, saved.taskType, saved.taskState, saved.taskTime, saved.recordCharacterID);
        if (!task) {
            m_CommonTaskData->RemoveTask(saved.taskId);
            continue;
        }
        const auto disciples = MainGameMgr::S().characterMgr()->GetAllCharacterInTask(saved.taskId);
        if (saved.taskState == TaskState::Unclaimed) GatherAtBoard(task, disciples);
        if (saved.taskState == TaskState::Running) task->ResumeTask(disciples);
    }
    // Drawing waits until the saved tasks are listed, so that none of them is drawn a second time.
    // RefreshTask returns early once the day's limit is reached, so the red point needs its own
    // call.
    RefreshTask();
    RefreshRedPoint();
}

void CommonTaskMgr::GatherAtBoard(const SimGameTaskPtr& task, const SimGameTask::Disciples& disciples) {
    const Vec3 door = MainGameMgr::S().facilityMgr()->GetDoorPos(FacilityType::BulletinBoard);
    for (const auto& disciple : disciples) {
        // Each disciple lands at random within 0.3 of the door, so a party doesn't stand on one
        // spot.
        const Vec2 offset = Random::InsideUnitCircle() * kHuddleRadius;
        disciple->SetCurTask(task.get());
        disciple->characterView()->SetPosition({door.x + offset.x, door.y + offset.y, 0});
        disciple->SpawnTaskRewardBubble();
    }
}

void CommonTaskMgr::OnUpdate() {
    m_TaskRefreshTime += Time::deltaTime();
    if (m_TaskRefreshTime <= kLookIntervalSeconds) return;
    m_TaskRefreshTime = 0;
    RefreshCommonTask();
    EventSystem::S().Send(EventID::OnCommonTaskRefreshed);
}

void CommonTaskMgr::RefreshTask() {
    const int today = PlayClock::Now().DayOfYear();
    // Any other day of the year starts a new count, so the step from 365 to 1 works as well as 41
    // to 42.
    if (m_CommonTaskData->lastRefreshTaskDay != today) {
        m_CommonTaskData->SetLastRefreshTaskDay(today);
        m_CommonTaskData->SetFinishedTaskCount(0);
    }
    if (IsTodayMissionAllClear()) return;
    m_CommonTaskCount = FacilityMgr::GetLobbyCurLevelInfo().commonTaskCount;
    RefreshCommonTask();
}

bool CommonTaskMgr::IsTodayMissionAllClear() const {
    return m_CommonTaskData->finishedTaskCount >= FacilityMgr::GetLobbyCurLevelInfo().maxDailyTask;
}

void CommonTaskMgr::RefreshCommonTask() {
    const DateTime now = PlayClock::Now();
    if ((now - m_LastRefreshCommonTaskTime).TotalMinutes() > kRefreshIntervalMinutes) {
        m_LastRefreshCommonTaskTime = now;
        const auto offered = std::ranges::count(m_CurTaskList, SimGameTaskTriggerType::Common,
                                                [](const SimGameTaskPtr& task) { return task->info().triggerType; });
        // Only tasks of the Common trigger type take up places. With room for 5 and 3 offered, 2
        // are drawn; with 6 offered the count is -1 and DrawTasks adds nothing.
        DrawTasks(m_CommonTaskCount - static_cast<int>(offered));
    }
    RefreshRedPoint();
}

void CommonTaskMgr::DrawTasks(int count) {
    const int level = GuideMgr::IsGuideFinish(kFirstTaskGuide) ? FacilityMgr::GetLobbyCurLevel() : 0;
    auto pool = TDCommonTaskTable::GetAllCommonTaskByLobbyLevel(level);
    std::erase_if(pool, [this](const CommonTaskItemInfo* info) { return IsTaskExist(info->id); });
    for (; count > 0 && !pool.empty(); --count) {
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        // The pool holds pointers, so this reference to the table row outlives the erase; the
        // iterator doesn't.
        const CommonTaskItemInfo& info = **drawn;
        pool.erase(drawn);
        GenerateTask(info.id, info.taskType, info.subType, info.taskTime);
    }
}

void CommonTaskMgr::GenerateTask(int taskId, SimGameTaskType taskType, int subType, int taskTime) {
    // The save is written only if the factory made a task, so it gets no entry without a running
    // task.
    if (AddTask(taskId, taskType, TaskState::NotStart, taskTime, {})) {
        m_CommonTaskData->AddTask(taskId, taskType, subType, TaskState::NotStart);
    }
}

SimGameTaskPtr CommonTaskMgr::AddTask(int taskId, SimGameTaskType taskType, TaskState taskState, int taskTime,
                                      const std::vector<int>& recordCharacterID) {
    SimGameTaskPtr task = SimGameTaskFactory::SpawnTask(taskId, taskType, taskState, taskTime, recordCharacterID);
    if (task) m_CurTaskList.push_back(task);
    return task;
}

SimGameTaskPtr CommonTaskMgr::GetSimGameTask(int taskID) const {
    const auto found = std::ranges::find(m_CurTaskList, taskID, &SimGameTask::TaskId);
    return found == m_CurTaskList.end() ? nullptr : *found;
}

void CommonTaskMgr::SetTaskFinished(int taskId, TaskState taskState) {
    const SimGameTaskPtr task = GetSimGameTask(taskId);
    if (!task) return;
    // The running task takes the state the caller gives and stays listed until ClaimReward or
    // RemoveTask drops it.
    task->info().taskState = taskState;
    m_CommonTaskData->SetTaskFinished(taskId);
    EventSystem::S().Send(EventID::OnCommonTaskFinish, taskId);
}

void CommonTaskMgr::ClaimReward(int taskId) {
    m_CommonTaskData->OnTaskRewardClaimed(taskId);
    DropTask(taskId);
}

void CommonTaskMgr::RemoveTask(int taskId) {
    m_CommonTaskData->RemoveTask(taskId);
    DropTask(taskId);
}

void CommonTaskMgr::DropTask(int taskId) {
    // An unknown id gives a null pointer, which AddTask never lists, so nothing is erased.
    std::erase(m_CurTaskList, GetSimGameTask(taskId));
    RefreshRedPoint();
}

void CommonTaskMgr::TaskRemoveCharacter(int id) const {
    for (const SimGameTaskPtr& task : m_CurTaskList) task->RemoveCharacter(id);
}

int CommonTaskMgr::GetTaskExecutedTime(int taskId) const {
    return IsTaskExist(taskId) ? m_CommonTaskData->GetTaskExecutedTime(taskId) : 0;
}

void CommonTaskMgr::SetTaskExcutedTime(int taskId, int time) const {
    if (IsTaskExist(taskId)) m_CommonTaskData->SetTaskExecutedTime(taskId, time);
}

void CommonTaskMgr::RefreshRedPoint() const {
    EventSystem::S().Send(EventID::OnSendBulletinBoardFacility, !m_CurTaskList.empty());
}

bool CommonTaskMgr::IsNotNeedToSpawnTaskItem(CollectedObjType collectedObjType) {
    return collectedObjType == CollectedObjType::Well || collectedObjType == CollectedObjType::Fish;
}

void CommonTaskMgr::SpawnTaskCollectableItem(CollectedObjType collectedObjType) {
    if (IsNotNeedToSpawnTaskItem(collectedObjType)) return;
    const std::string name = EnumName(collectedObjType);
    // The entry is made when loading starts, not when it ends, so a second request in between is
    // refused too.
    if (m_TaskObjLoaderDic.contains(collectedObjType)) return Log::e("Task obj has been created before: {0}", name);

    // Copies the type and the name, because the load may finish after this call has returned.
    const auto place = [=, this](Node* object) {
        if (!object) return Log::e("SpawnTaskCollectableItem error: {0} has no template", name);
        object->SetPosition(Vec3(m_TaskPos->GetTaskPos(collectedObjType)));
    };
    m_TaskObjLoaderDic[collectedObjType].InstantiateAsync(name, {this, place});
}

void CommonTaskMgr::RemoveTaskCollectableItem(CollectedObjType collectedObjType) {
    if (const auto entry = m_TaskObjLoaderDic.extract(collectedObjType)) entry.mapped().Release();
}

Ref<TaskCollectableItem> CommonTaskMgr::GetTaskCollectableItem(CollectedObjType collectedObjType) const {
    // Callers must expect null: the type may not have been spawned, its object may not be there,
    // or it may lack the component.
    const auto entry = m_TaskObjLoaderDic.find(collectedObjType);
    const Ref<Node> object = entry == m_TaskObjLoaderDic.end() ? nullptr : entry->second.GetResult();
    return object ? object->GetComponent<TaskCollectableItem>() : nullptr;
}

} // namespace Moxhaven::Game
