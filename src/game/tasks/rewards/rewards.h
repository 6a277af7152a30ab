// What the player can be given. A reward names, pictures and grants itself.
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
    virtual ~RewardBase() = default;

    /// Grants `bonus` times the count.
    void AcceptReward(int bonus) const { Grant(bonus * m_Count); }
    /// In the player's language; empty when the key's table has no row for it.
    virtual std::string RewardName() const = 0;
    virtual std::string SpriteName() const { return {}; }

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
    virtual void Grant(int amount) const = 0;

    std::optional<int> m_KeyID;
    int m_Count;
    RewardItemType m_RewardItem;
};

using RewardPtr = std::shared_ptr<RewardBase>;
using RewardList = std::vector<RewardPtr>;

/// A reward of some one thing, whose key may be given as its enum or as a number.
template <RewardItemType Type, class Key>
class KeyedReward : public RewardBase {
public:
    KeyedReward(int id, int count) : RewardBase(Type, id, count) {}
    KeyedReward(Key id, int count)
        requires std::is_enum_v<Key>
        : KeyedReward(static_cast<int>(id), count) {}

protected:
    int id() const { return KeyID().value(); }
    Key key() const { return static_cast<Key>(id()); }
};

class ItemReward : public KeyedReward<RewardItemType::Item, RawMaterial> {
public:
    using KeyedReward::KeyedReward;
    std::string RewardName() const override;
    std::string SpriteName() const override;

private:
    void Grant(int amount) const override;
};

/// Of the first class.
class ArmorReward : public KeyedReward<RewardItemType::Armor, ArmorType> {
public:
    using KeyedReward::KeyedReward;
    std::string RewardName() const override;
    std::string SpriteName() const override;

private:
    void Grant(int amount) const override;
};

/// Of the first class.
class ArmsReward : public KeyedReward<RewardItemType::Arms, ArmsType> {
public:
    using KeyedReward::KeyedReward;
    std::string RewardName() const override;
    std::string SpriteName() const override;

private:
    void Grant(int amount) const override;
};

/// Scrolls. The sprite is only the emblem: `RewardIcon` puts it on the cover of its grade.
class KongfuReward : public KeyedReward<RewardItemType::Kongfu, KungfuType> {
public:
    using KeyedReward::KeyedReward;
    std::string RewardName() const override;
    std::string SpriteName() const override;

private:
    void Grant(int amount) const override;
};

class MedicineReward : public KeyedReward<RewardItemType::Medicine, HerbType> {
public:
    using KeyedReward::KeyedReward;
    std::string RewardName() const override;
    std::string SpriteName() const override;

private:
    void Grant(int amount) const override;
};

class FoodsReward : public RewardBase {
public:
    explicit FoodsReward(int count) : RewardBase(RewardItemType::Food, std::nullopt, count) {}
    std::string RewardName() const override;
    std::string SpriteName() const override { return "Baozi"; }

private:
    void Grant(int amount) const override;
};

class CoinReward : public RewardBase {
public:
    explicit CoinReward(int count) : RewardBase(RewardItemType::Coin, std::nullopt, count) {}
    std::string RewardName() const override;
    std::string SpriteName() const override { return "Coin"; }

private:
    void Grant(int amount) const override;
};

/// Keyed by a disciple's id. One who has left the sect gains nothing.
class Exp_RoleReward : public KeyedReward<RewardItemType::Exp_Role, int> {
public:
    using KeyedReward::KeyedReward;
    std::string RewardName() const override;

private:
    void Grant(int amount) const override;
};

/// The same, shared out among the disciple's kungfu.
class Exp_KongfuRweard : public KeyedReward<RewardItemType::Exp_Kongfu, int> {
public:
    using KeyedReward::KeyedReward;
    std::string RewardName() const override;

private:
    void Grant(int amount) const override;
};

} // namespace Moxhaven::Game
