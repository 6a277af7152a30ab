/*
 * Turns a row of the main-task table into a live objective: checkers for its conditions, listeners
 * for its events, handlers for its rewards. Each event named in the row makes HandleEvent() test
 * the conditions again and report to the callback, finished or not. Paying waits for
 * ClaimReward().
 */
#include "game/tasks/objectives/task_item.h"

#include "base/numbers.h"
#include "framework/runtime/core/class_registry.h"
#include "framework/runtime/core/log.h"
#include "game/model/define.h"
#include "game/tables/task_tables.h"
#include "game/tasks/objectives/main_task_mgr.h"

namespace Moxhaven::Game {

namespace {

/// A target's kind is told from how it is written.
Arg ParseTarget(const std::string& text) {
    if (text.empty() || Contains(text, "_")) return text;
    // Tested before the point, since 1.5E+10 holds both and would otherwise be read as a float. By
    // the same rules 12 becomes an int and 0.5 a float, while a_b stays text.
    if (Contains(text, "E+")) return ParseDouble(text);
    if (Contains(text, ".")) return ParseFloat(text);
    return ParseInt(text);
}

} // namespace

TaskItem::TaskItem(int id, std::string_view tableName, Delegate<void(TaskItem&)> stateChangedCallback)
    : m_TaskId(id), m_StateChangedCallback(std::move(stateChangedCallback)) {
    if (tableName != MainTaskMgr::kMainTaskTableName) { // No other table has these columns.
        Log::e("TaskTableType is null");
        return;
    }
    for (const auto parse : {&TaskItem::ParseTaskConditions, &TaskItem::ParseEvents, &TaskItem::ParseRewards}) {
        // Each step has its own try, so a bad reward does not cost the task its conditions. What a
        // step had added before it failed stays.
        try {
            (this->*parse)();
        } catch (const std::exception& error) {
            Log::e(error);
        }
    }
}

void TaskItem::ParseTaskConditions() {
    const auto kinds = Split(TDMainTaskTable::GetConditionType(m_TaskId).value(), '|');
    const auto values = Split(TDMainTaskTable::GetConditionValue(m_TaskId).value(), '|');
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string className = Define::NAME_SPACE_PREFIX + kinds[i] + "Checker";
        if (const auto checker = ClassRegistry<IConditionChecker>::Create(className)) {
            // Kinds and values pair up by position: StudentAmount|BuildCount with 5|3 gives two
            // checkers. A missing value makes at() throw, which ends this step.
            checker->Init(m_TaskId, ParseTarget(values.at(i)));
            m_ConditionCheckerList.push_back(checker);
        } else {
            Log::e("ParseTaskConditions but class not found: " + className);
        }
    }
}

void TaskItem::ParseEvents() {
    for (const std::string& name : Split(TDMainTaskTable::GetEvent(m_TaskId).value(), '|')) {
        m_Listeners.Register(ParseEnum<EventID>(name), {this, &TaskItem::HandleEvent});
    }
}

void TaskItem::ParseRewards() {
    for (const std::string& entry : Split(TDMainTaskTable::GetReward(m_TaskId).value(), ';')) {
        const auto fields = Split(entry, '|');
        if (fields.size() < 2) throw ParseError(entry, "a reward's kind and value");
        // An entry Coin|100 gives the kind Coin, the value 100 and a CoinRewardHandler. Kind and
        // value are listed even where no handler class is found.
        m_RewardTypeList.push_back(fields[0]);
        m_RewardValueList.push_back(fields[1]);

        const std::string className = Define::NAME_SPACE_PREFIX + fields[0] + "RewardHandler";
        if (const auto handler = ClassRegistry<RewardHandlerBase>::Create(className)) {
            handler->Init(m_TaskId);
            m_RewardHandlerList.push_back(handler);
        } else {
            Log::e("ParseRewards but class not found: " + className);
        }
    }
}

void TaskItem::HandleEvent() {
    // Also true for a task without checkers, which thus finishes at its first event.
    m_IsFinished = std::ranges::all_of(m_ConditionCheckerList, &IConditionChecker::IsFinished);
    Log::i("Task:{0} is finished: {1}", m_TaskId, m_IsFinished ? "True" : "False");
    if (m_IsFinished) Release();
    m_StateChangedCallback(*this);
}

void TaskItem::ClaimReward() const {
    // Handlers pay in the order of the row's entries.
    for (const auto& handler : m_RewardHandlerList) handler->OnRewardClaimed();
}

} // namespace Moxhaven::Game
