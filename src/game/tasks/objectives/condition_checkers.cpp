/*
 * Answers whether a story objective is met, and makes the checker classes available by name.
 * TaskItem builds that name from the table's word, so StudentAmount finds StudentAmountChecker,
 * and renaming a class breaks the rows that name it.
 */
#include "game/tasks/objectives/condition_checkers.h"

#include "base/numbers.h"
#include "framework/runtime/core/class_registry.h"
#include "game/disciples/character_mgr.h"
#include "game/model/saved/main_task_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

float IConditionChecker::GetProgressPercent() const {
    // Text that is no number counts as 0, and a target of 0 is caught before the division. A
    // current value of 5 against a target of 20 gives 0.25.
    const float target = TryParseFloat(GetTargetValue()).value_or(0);
    return target == 0 ? 0 : TryParseFloat(GetCurrentValue()).value_or(0) / target;
}

bool ManualFinishChecker::IsFinished() const {
    const MainTaskItemData* record = GameDataMgr::S().GetMainTaskData().GetMainTaskItemData(m_TaskId);
    if (!record) return false;
    Log::e("Manual task is finished");
    return record->taskState == TaskState::Unclaimed;
}

bool StudentAmountChecker::IsFinished() const {
    return MainGameMgr::S().characterMgr()->GetCharacterCount() >= m_TargetValue;
}

void RegisterConditionCheckers() {
    ClassRegistry<IConditionChecker>::Add<
        DefaultConditionChecker, ManualFinishChecker, StudentAmountChecker, StudentLevelChecker, StudentQualityChecker,
        TaskCountChecker, KongfuCountChecker, KongfuQualityChecker, BuildCountChecker, BuildLevelChecker,
        ChallengeChecker, ArmorCountChecker, ArmorQualityChecker, ArmsCountChecker, ArmsQualityChecker>();
}

} // namespace Moxhaven::Game
