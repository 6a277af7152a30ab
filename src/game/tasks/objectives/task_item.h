#pragma once

#include "framework/runtime/events/event_register_helper.h"
#include "game/model/event_id.h"
#include "game/tasks/objectives/condition_checkers.h"
#include "game/tasks/objectives/reward_handlers.h"

namespace Moxhaven::Game {

/// One story objective. It checks its conditions whenever one of its row's events arrives, until they are all met.
/// A malformed cell is logged, and leaves what was read before it.
class TaskItem : public Object {
public:
    /// The callback runs after every check. With an unknown table the objective is inert.
    TaskItem(int id, std::string_view tableName, Delegate<void(TaskItem&)> stateChangedCallback);
    TaskItem(const TaskItem&) = delete;

    int GetId() const { return m_TaskId; }
    bool IsFinished() const { return m_IsFinished; }

    // Of the first condition; they throw when there is none.
    std::string GetCurValue() const { return m_ConditionCheckerList.at(0)->GetCurrentValue(); }
    std::string GetTargetValue() const { return m_ConditionCheckerList.at(0)->GetTargetValue(); }
    float GetProgressPercent() const { return m_ConditionCheckerList.at(0)->GetProgressPercent(); }

    /// The first two fields of each entry of the reward cell.
    const std::vector<std::string>& RewardTypeList() const { return m_RewardTypeList; }
    const std::vector<std::string>& RewardValueList() const { return m_RewardValueList; }
    void ClaimReward() const;
    /// Stops listening.
    void Release() { m_Listeners.UnRegisterAll(); }

private:
    void ParseTaskConditions();
    void ParseEvents();
    void ParseRewards();
    void HandleEvent();

    int m_TaskId;
    Delegate<void(TaskItem&)> m_StateChangedCallback;
    bool m_IsFinished = false;
    std::vector<std::shared_ptr<IConditionChecker>> m_ConditionCheckerList;
    std::vector<std::shared_ptr<IRewardHandler>> m_RewardHandlerList;
    std::vector<std::string> m_RewardTypeList, m_RewardValueList;
    EventRegisterHelper m_Listeners{EventSystem::S()};
};

} // namespace Moxhaven::Game
