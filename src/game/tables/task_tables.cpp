/*
 * Parses the rows of main and common tasks into task records and reads rewards from them by index.
 * Each constructor first copies the plain cells and then parses the list cells inside one `try`,
 * so a malformed cell is logged and ends the parsing of that row, but the record is still built.
 * The reward getters share helpers that turn a bad index into a log entry and 0. The condition
 * getters skip the records and return cells of the raw row.
 */
#include "game/tables/task_tables.h"

#include "base/numbers.h"
#include "base/text.h"
#include "framework/runtime/text/helper_parse.h"
#include "game/model/enum_util.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

namespace {

// Takes any row type with these column names, which lets both kinds of task share it. It runs
// before the `try`, so these fields are set even if a list cell is malformed.
void FillShared(TaskItemInfo& info, const auto& row) {
    info.id = row.taskID;
    info.triggerType = EnumUtil::ConvertStringToEnum<SimGameTaskTriggerType>(row.triggerType);
    info.title = row.taskTitle;
    info.desc = row.taskDescription;
    info.needHomeLevel = row.homeLevel;
    info.characterAmount = row.roleAmount;
    info.characterLevelRequired = row.roleLevelRequired;
}

/// "Battle", or "Collect_Chicken".
void ParseType(TaskItemInfo& info, std::string_view text) {
    // An empty cell leaves the type at `None`.
    if (text.empty()) return;
    const std::vector<std::string> parts = Split(text, '_');
    info.taskType = EnumUtil::ConvertStringToEnum<SimGameTaskType>(parts[0]);
    // Only a collect task has a second part: "Collect_Chicken" stores the number of `Chicken` in
    // `subType`, while for "Battle" it stays 0.
    if (info.taskType != SimGameTaskType::Collect) return;
    if (parts.size() < 2) throw ParseError(text, "a collect task with its object");
    info.subType = static_cast<int>(EnumUtil::ConvertStringToEnum<CollectedObjType>(parts[1]));
}

/// Each enemy becomes a record of its own, so a wild count must not be believed.
int ParseHeadCount(std::string_view text) {
    constexpr int kMostEnemies = 1000;
    const int count = ParseInt(text);
    // 1000 still passes and 1001 throws, which ends the parsing of the row.
    if (count > kMostEnemies) throw ParseError(text, "a number of enemies");
    // A negative count becomes 0 and adds no enemies; as the unsigned count of an insert it would
    // turn into a huge one.
    return std::max(0, count);
}

void LogTaskError(const std::exception& failure) {
    Log::e("Parse task error: {0}", failure.what());
}

// `std::ssize` is signed, so the index is compared without a conversion. The pointer leads into
// the vector and holds only while that is unchanged.
const TaskReward* At(const std::vector<TaskReward>& rewards, int index, std::string_view complaint) {
    if (index >= 0 && index < std::ssize(rewards)) return &rewards[index];
    Log::e(complaint);
    return nullptr;
}

constexpr std::string_view kNoReward = "Reward index out of range";
constexpr std::string_view kNoSpecialReward = "Special reward index out of range";

int IdOf(const TaskReward* reward) {
    return reward ? reward->id : 0;
}

int ValueOf(const TaskReward* reward) {
    return reward ? reward->GetRewardValue() : 0;
}

// The member pointer chooses the column. An empty cell of a known task gives an empty string,
// which differs from the `nullopt` of an unknown task.
std::optional<std::string> MainTaskCell(int taskId, std::string TDMainTask::*cell) {
    const TDMainTask* row = TDMainTaskTable::GetData(taskId);
    return row ? std::optional(row->*cell) : std::nullopt;
}

} // namespace

int TaskItemInfo::GetSpecialRewardId(int index) const {
    return IdOf(At(specialRewards, index, kNoSpecialReward));
}

int TaskItemInfo::GetSpecialRewardValue(int index) const {
    return ValueOf(At(specialRewards, index, kNoSpecialReward));
}

MainTaskItemInfo::MainTaskItemInfo(const TDMainTask& row) {
    FillShared(*this, row);
    taskTime = row.time;
    specialRewardRate = row.specialRewardRate;
    // The order of the cells decides what survives a failure: a bad `nextTask` keeps the rewards
    // read before it, but leaves the type, the special rewards and the enemies at their defaults.
    try {
        for (const std::string& entry : Words(row.reward, ";")) rewards.emplace_back(entry);
        for (const std::string& next : Helper::String2ListString(row.nextTask, ";"))
            nextTaskIdList.push_back(ParseInt(next));
        ParseType(*this, row.type);
        for (const std::string& entry : Words(row.specialReward, ";")) specialRewards.emplace_back(entry);
        for (const std::string& entry : Words(row.enemy, ";")) {
            const std::vector<std::string> parts = Split(entry, '|');
            // "12|30" is one enemy with id 12 and attack 30. `at` makes a missing second part
            // throw into the `catch` below.
            taskEnemies.push_back({ParseInt(parts[0]), ParseInt(parts.at(1))});
        }
    } catch (const std::exception& failure) {
        LogTaskError(failure);
    }
}

int MainTaskItemInfo::GetRewardId(int index) const {
    return IdOf(At(rewards, index, kNoReward));
}

int MainTaskItemInfo::GetRewardValue(int index) const {
    return ValueOf(At(rewards, index, kNoReward));
}

// The row has no columns for time, following tasks or special rewards, so those shared fields keep
// their defaults.
CommonTaskItemInfo::CommonTaskItemInfo(const TDCommonTask& row)
    : taskTxt(row.taskTxt),
      iconRes(row.iconRes),
      enemyClan(row.enemyClan),
      expReward(row.expReward),
      kongfuReward(row.kongfuExpReward) {
    FillShared(*this, row);
    try {
        for (const std::string& entry : Words(row.reward, ";")) itemRewards.emplace_back(entry, true);
        ParseType(*this, row.type);
        for (const std::string& entry : Words(row.enemy, ";")) {
            const std::vector<std::string> parts = Split(entry, '|');
            // The middle part is the head count: "5|3|40" adds three records with id 5 and attack
            // 40. An entry with another number of parts is logged and skipped, and the next one is
            // still read; a bad number ends the row.
            if (parts.size() == 3)
                taskEnemies.insert(taskEnemies.end(), ParseHeadCount(parts[1]),
                                   {ParseInt(parts[0]), ParseInt(parts[2])});
            else
                Log::e("Common task enemy pattern error: {0}", parts.size());
        }
    } catch (const std::exception& failure) {
        LogTaskError(failure);
    }
}

int CommonTaskItemInfo::GetRewardId(int index) const {
    return IdOf(At(itemRewards, index, kNoReward));
}

int CommonTaskItemInfo::GetRewardValue(int index) const {
    return ValueOf(At(itemRewards, index, kNoReward));
}

std::optional<std::string> TDMainTaskTable::GetConditionType(int taskId) {
    return MainTaskCell(taskId, &TDMainTask::conditionType);
}

std::optional<std::string> TDMainTaskTable::GetConditionValue(int taskId) {
    return MainTaskCell(taskId, &TDMainTask::conditionValue);
}

std::optional<std::string> TDMainTaskTable::GetEvent(int taskId) {
    return MainTaskCell(taskId, &TDMainTask::taskEvent);
}

// Gives the whole cell as text; the parsed rewards are reached through the task's record.
std::optional<std::string> TDMainTaskTable::GetReward(int taskId) {
    return MainTaskCell(taskId, &TDMainTask::reward);
}

} // namespace Moxhaven::Game
