/*
 * Reads reward entries from text separated by bars and draws the amount to pay. Both constructors
 * take the type from the first field and pass ranges to `ReadCounts`, which fills the counts that
 * `GetRewardValue` later uses.
 */
#include "game/model/task_reward.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "game/model/enum_util.h"

namespace Moxhaven::Game {

TaskReward::TaskReward(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '|');
    rewardType = EnumUtil::ConvertStringToEnum<TaskRewardType>(parts[0]);
    // The number of fields decides their meaning: three are type, ID and counts, while two are
    // type and a fixed amount, with `id` left at 0.
    if (parts.size() == 3) {
        id = ParseInt(parts[1]);
        ReadCounts(parts[2], false);
    } else if (parts.size() == 2) {
        count1 = ParseInt(parts[1]);
    }
}

TaskReward::TaskReward(std::string_view text, bool /*isHavaWeight*/) {
    const std::vector<std::string> parts = Split(text, '|');
    rewardType = EnumUtil::ConvertStringToEnum<TaskRewardType>(parts[0]);
    const bool keyless = rewardType == TaskRewardType::Coin || rewardType == TaskRewardType::Food;
    // Coins and food carry no ID, so their counts sit one field earlier.
    const size_t countField = keyless ? 1 : 2;
    if (parts.size() <= countField) throw ParseError(text, "a whole reward");

    if (keyless)
        id = rewardType == TaskRewardType::Coin ? -1 : -2;
    else
        id = ParseInt(parts[1]);
    ReadCounts(parts[countField], true);
    // The weight is optional and stays 0 when absent. "Coin|100|30" has three fields, one past the
    // counts, so 30 is the weight.
    if (parts.size() == countField + 2) weight = ParseInt(parts.back());
}

std::vector<TaskReward> TaskReward::ParseList(std::string_view text) {
    std::vector<TaskReward> rewards;
    for (const std::string& entry : Words(text, ";")) rewards.emplace_back(entry);
    return rewards;
}

int TaskReward::GetRewardValue() const {
    return count2 == -1 ? count1 : Random::Range(count1, count2);
}

void TaskReward::ReadCounts(std::string_view field, bool singleIsRange) {
    const std::vector<std::string> ends = Split(field, '_');
    if (ends.size() > 2) return;
    count1 = ParseInt(ends.front());
    // With `singleIsRange` a lone number fills both ends. Otherwise `count2` stays -1, which
    // `GetRewardValue` reads as a fixed amount.
    if (ends.size() == 2 || singleIsRange) count2 = ParseInt(ends.back());
}

} // namespace Moxhaven::Game
