/*
 * Builds reward objects from a kind, a key and a count, without granting anything. The overloads
 * for texts, entries and task offers all end in the one switch over the kinds, so a new kind has
 * to be added there. Single results may be null and must be checked by the caller, while the list
 * has the nulls removed.
 */
#include "game/tasks/rewards/reward_mgr.h"

namespace Moxhaven::Game {

RewardPtr RewardMgr::GetRewardBase(RewardItemType type, int id, int count) const {
    switch (type) {
    case RewardItemType::Item: return std::make_shared<ItemReward>(id, count);
    case RewardItemType::Armor: return std::make_shared<ArmorReward>(id, count);
    case RewardItemType::Arms: return std::make_shared<ArmsReward>(id, count);
    case RewardItemType::Kongfu: return std::make_shared<KongfuReward>(id, count);
    case RewardItemType::Medicine: return std::make_shared<MedicineReward>(id, count);
    case RewardItemType::Food: return std::make_shared<FoodsReward>(count);
    case RewardItemType::Coin: return std::make_shared<CoinReward>(count);
    case RewardItemType::Exp_Role: return std::make_shared<Exp_RoleReward>(id, count);
    case RewardItemType::Exp_Kongfu: return std::make_shared<Exp_KongfuRweard>(id, count);
    }
    // Reached only by a number that names none of the kinds.
    return nullptr;
}

RewardPtr RewardMgr::GetRewardBase(std::string_view param) const {
    const std::optional<RewardEntry> entry = RewardEntry::Parse(param);
    // A text that cannot be parsed gives null, just as an unknown kind does.
    return entry ? GetRewardBase(*entry) : nullptr;
}

RewardPtr RewardMgr::GetRewardBase(const TaskReward& offer, int count) const {
    // The two enums number their kinds differently, but name them alike.
    const auto type = TryParseEnum<RewardItemType>(EnumName(offer.rewardType));
    // The match is by name: an offer whose kind is called Coin becomes RewardItemType::Coin,
    // whatever its number in the other enum. A name without a counterpart gives null.
    return type ? GetRewardBase(*type, offer.id, count) : nullptr;
}

RewardList RewardMgr::GetRewards(const std::vector<RewardEntry>& entries) const {
    RewardList rewards;
    for (const RewardEntry& entry : entries) {
        // The result can be shorter than the input, so positions need not match: of three entries
        // with an unknown second one, the third becomes rewards[1].
        if (RewardPtr reward = GetRewardBase(entry)) rewards.push_back(std::move(reward));
    }
    return rewards;
}

} // namespace Moxhaven::Game
