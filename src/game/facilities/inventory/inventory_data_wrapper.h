#pragma once

#include "game/facilities/inventory/items.h"
#include "game/model/character_types.h"

#include <vector>

namespace Moxhaven::Game {

/// The inventory's stacks, one for each thing held. It mirrors every change into the save and announces it.
class InventoryDataWrapper {
public:
    /// The room, in stacks, of a sect without a warehouse.
    static constexpr int NOTUNLOCK = 10;

    /// Takes the stacks from the save, however many they are.
    void Init();

    /// False when it needs a new stack and there is no room. A new stack begins with the item's own `Number` too.
    bool Add(const ItemBase& item, int delta);
    void Remove(const ItemBase& item, int delta);

    const std::vector<ItemPtr>& stacks() const { return m_WarehouseItems; }
    ItemPtr Find(const ItemBase& item) const;
    ItemPtr Find(PropType kind, int subName) const;

    static int Capacity();
    int GetCurReserves() const { return static_cast<int>(m_WarehouseItems.size()); }
    bool CheckInventoryIsFull() const { return GetCurReserves() >= Capacity(); }
    /// 1 when that recruit's token is held, else 0.
    int GetRecruitmentOrderCount(RecruitType type) const;

private:
    std::vector<ItemPtr> m_WarehouseItems;
};

} // namespace Moxhaven::Game
