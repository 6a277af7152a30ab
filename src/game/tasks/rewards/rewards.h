// What the player can be given. A reward's kind says what it is called and looks like, and how it is granted.
#pragma once

#include "game/model/item_types.h"
#include "game/model/kungfu_types.h"
#include "game/model/reward_entry.h"

#include <memory>
#include <string>
#include <vector>

namespace Moxhaven::Game {

class RewardBase {
public:
    /// Grants `bonus` times the count.
    void AcceptReward(int bonus) const;
    /// In the player's language; empty when the key's table has no row for it.
    std::string RewardName() const;
    /// Empty for experience.
    std::string SpriteName() const;

    RewardItemType RewardItem() const { return m_RewardItem; }
    /// The item, equipment, kungfu, herb or disciple; nothing for food and coins.
    std::optional<int> KeyID() const { return m_KeyID; }
    void SetKeyID(int keyID) { m_KeyID = keyID; }
    int Count() const { return m_Count; }
    void SetCount(int newCount) { m_Count = newCount; }

protected:
    RewardBase(RewardItemType type, std::optional<int> id, int count)
        : m_KeyID(id), m_Count(count), m_RewardItem(type) {}

private:
    std::optional<int> m_KeyID;
    int m_Count;
    RewardItemType m_RewardItem;
};

using RewardPtr = std::shared_ptr<RewardBase>;
using RewardList = std::vector<RewardPtr>;

/// A reward of some one thing, whose key may be given as its enum or as a number.
template <RewardItemType Type, class Key = int>
class KeyedReward : public RewardBase {
public:
    KeyedReward(int id, int count) : RewardBase(Type, id, count) {}
    KeyedReward(Key id, int count)
        requires std::is_enum_v<Key>
        : KeyedReward(static_cast<int>(id), count) {}
};

/// A reward of a stock that has no key.
template <RewardItemType Type>
class CountedReward : public RewardBase {
public:
    explicit CountedReward(int count) : RewardBase(Type, std::nullopt, count) {}
};

using ItemReward = KeyedReward<RewardItemType::Item, RawMaterial>;
/// Of the first class.
using ArmorReward = KeyedReward<RewardItemType::Armor, ArmorType>;
/// Of the first class.
using ArmsReward = KeyedReward<RewardItemType::Arms, ArmsType>;
/// Scrolls. The sprite is only the emblem: `RewardIcon` puts it on the cover of its grade.
using KongfuReward = KeyedReward<RewardItemType::Kongfu, KungfuType>;
using MedicineReward = KeyedReward<RewardItemType::Medicine, HerbType>;
using FoodsReward = CountedReward<RewardItemType::Food>;
using CoinReward = CountedReward<RewardItemType::Coin>;
/// Keyed by a disciple's id. One who has left the sect gains nothing.
using Exp_RoleReward = KeyedReward<RewardItemType::Exp_Role>;
/// The same, shared out among the disciple's kungfu.
using Exp_KongfuRweard = KeyedReward<RewardItemType::Exp_Kongfu>;

} // namespace Moxhaven::Game
