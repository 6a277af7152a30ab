// One entry of what a task or a trip to a raw-material node can pay.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

#include <string_view>
#include <vector>

namespace Moxhaven::Game {

NAMED_ENUM(TaskRewardType, None, Coin, Item, Food, Medicine, Kongfu, Armor, Arms)

/// The constructors throw for a number that does not parse.
struct TaskReward {
    TaskRewardType rewardType = TaskRewardType::None;
    /// In the weighted form coins are -1 and food is -2.
    int id = 0;
    int weight = 0;
    int count1 = -1;
    /// The end of the range, or -1 for none.
    int count2 = -1;

    /// The plain form: "Item|1001|2_5" or "Coin|100".
    explicit TaskReward(std::string_view text);
    /// The weighted form, whatever the flag says: "Item|1001|2_3|60" or "Coin|100|30".
    TaskReward(std::string_view text, bool isHavaWeight);

    /// The plain entries between semicolons; empty ones are passed over.
    static std::vector<TaskReward> ParseList(std::string_view text);

    /// From `count1` up to but without `count2`.
    int GetRewardValue() const;

private:
    void ReadCounts(std::string_view field, bool singleIsRange);
};

} // namespace Moxhaven::Game
