// The five kinds of thing that the inventory holds.
#pragma once

#include "base/object.h"
#include "game/model/item_types.h"
#include "game/model/kungfu_types.h"

#include <cstdint>
#include <string>

namespace Moxhaven::Game {

class ItemBase;

using ItemPtr = std::shared_ptr<ItemBase>;

/// A stack of the inventory, or else just the name of a thing: `AddItem(PropItem(RawMaterial::Iron), 3)`.
class ItemBase : public Object {
public:
    static constexpr int MAX_NUMBER = 99999;

    /// Whether the two would share a stack.
    bool IsHaveItem(const ItemBase& other) const {
        return PropType == other.PropType && GetSortId() == other.GetSortId();
    }
    /// Takes the name, the description and the price from the tables.
    virtual void RefreshItemInfo() = 0;
    /// Its place in the warehouse; no two stacks of one kind have the same.
    virtual int64_t GetSortId() const = 0;
    /// Its id in the table of its kind.
    virtual int GetSubName() const = 0;
    virtual std::string GetIconName() const = 0;
    virtual ItemPtr CopySelf() const = 0;

    void AddEquipNumber(int n);
    /// Null when it is of another kind.
    template <class T>
    const T* ToSubType() const {
        return dynamic_cast<const T*>(this);
    }

    Game::PropType PropType;
    /// As the tables have them: show them through `Tr`.
    std::string Name, Desc;
    int Number = 0;
    /// What one unit sells for.
    int Price = 0;

protected:
    ItemBase(Game::PropType type, int number) : PropType(type), Number(number) {}
};

/// A raw material or a recruit token.
class PropItem final : public ItemBase {
public:
    explicit PropItem(RawMaterial id);

    void RefreshItemInfo() override;
    int64_t GetSortId() const override { return GetSubName() + int64_t{static_cast<int>(PropType)} * 100; }
    int GetSubName() const override { return static_cast<int>(PropSubType); }
    std::string GetIconName() const override;
    ItemPtr CopySelf() const override { return std::make_shared<PropItem>(*this); }

    bool IsToken() const { return PropSubType == RawMaterial::SilverToken || PropSubType == RawMaterial::GoldenToken; }

    RawMaterial PropSubType;
};

class HerbItem final : public ItemBase {
public:
    explicit HerbItem(HerbType id, int count = 0);

    void RefreshItemInfo() override;
    int64_t GetSortId() const override { return GetSubName() + int64_t{static_cast<int>(PropType)} * 100; }
    int GetSubName() const override { return static_cast<int>(HerbID); }
    std::string GetIconName() const override;
    ItemPtr CopySelf() const override { return std::make_shared<HerbItem>(*this); }

    HerbType HerbID;
};

/// A scroll from which a disciple learns.
class KungfuItem final : public ItemBase {
public:
    explicit KungfuItem(Game::KungfuType type);

    void RefreshItemInfo() override;
    int64_t GetSortId() const override { return GetSubName(); }
    int GetSubName() const override { return static_cast<int>(KungfuType); }
    /// The emblem, which is shown over the cover of its grade.
    std::string GetIconName() const override;
    ItemPtr CopySelf() const override { return std::make_shared<KungfuItem>(*this); }

    Game::KungfuType KungfuType;
};

/// What weapons and armour share. Each class of a piece is a stack of its own.
class EquipmentItem : public ItemBase {
public:
    void RefreshItemInfo() final;
    /// Wide enough for any class a save may hold.
    int64_t GetSortId() const final { return int64_t{GetSubName()} * 100 + static_cast<int64_t>(ClassID); }
    std::string GetIconName() const final;

    Step ClassID;

protected:
    EquipmentItem(Game::PropType type, Step step) : ItemBase(type, 0), ClassID(step) {}
};

class ArmsItem final : public EquipmentItem {
public:
    ArmsItem(ArmsType arms, Step step);

    int GetSubName() const override { return static_cast<int>(ArmsID); }
    ItemPtr CopySelf() const override { return std::make_shared<ArmsItem>(*this); }

    ArmsType ArmsID;
};

class ArmorItem final : public EquipmentItem {
public:
    ArmorItem(ArmorType armor, Step step);

    int GetSubName() const override { return static_cast<int>(ArmorID); }
    ItemPtr CopySelf() const override { return std::make_shared<ArmorItem>(*this); }

    ArmorType ArmorID;
};

} // namespace Moxhaven::Game
