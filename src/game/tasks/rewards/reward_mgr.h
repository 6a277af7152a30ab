#pragma once

#include "framework/runtime/core/singleton.h"
#include "game/model/task_reward.h"
#include "game/tasks/rewards/rewards.h"

namespace Moxhaven::Game {

/// Makes rewards. An unknown kind gives null.
class RewardMgr : public TSingleton<RewardMgr> {
public:
    /// Food and coins ignore `id`.
    RewardPtr GetRewardBase(RewardItemType type, int id, int count) const;
    RewardPtr GetRewardBase(const RewardEntry& entry) const { return GetRewardBase(entry.type, entry.id, entry.count); }
    /// From a text that `RewardEntry::Parse` reads.
    RewardPtr GetRewardBase(std::string_view param) const;
    /// `count` of what a task offers.
    RewardPtr GetRewardBase(const TaskReward& offer, int count) const;
    /// Unknown kinds are left out.
    RewardList GetRewards(const std::vector<RewardEntry>& entries) const;
};

} // namespace Moxhaven::Game
