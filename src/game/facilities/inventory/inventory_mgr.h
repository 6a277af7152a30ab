#pragma once

#include "engine/scene/component.h"
#include "game/facilities/inventory/inventory_data_wrapper.h"
#include "game/model/cost_item.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

/// Everything that the sect owns apart from coins and food.
class InventoryMgr : public Component, public IMgr {
    COMPONENT(InventoryMgr, Component)

public:
    void OnInit() override { m_InventoryDataWrapper.Init(); }

    /// False, with a message to the player, when it needs a new stack and there is no room: the units are lost.
    bool AddItem(const ItemBase& item, int delta = 1);
    /// Taking more than is held empties the stack.
    void RemoveItem(const ItemBase& item, int delta = 1);
    /// Takes one `taken` out and puts one `given`, if any, in. When that would not fit, it changes nothing, tells the
    /// player so and answers false.
    bool Exchange(const ItemBase& taken, const ItemBase* given);

    /// The live stacks, in the order in which they came.
    const std::vector<ItemPtr>& GetAllInventoryItemList() const { return m_InventoryDataWrapper.stacks(); }
    std::vector<ItemPtr> GetAllEquipmentForType(PropType kind) const;
    // Null when none is held.
    ItemPtr GetItemBaseByItemType(RawMaterial id) const;
    ItemPtr GetHerbForID(int herbId) const;

    int GetCurrentCountByItemType(RawMaterial id) const;
    int GetRawMaterialNumberForID(int id) const { return GetCurrentCountByItemType(static_cast<RawMaterial>(id)); }
    bool CheckItemInInventory(RawMaterial id, int n) const { return GetCurrentCountByItemType(id) >= n; }
    /// How many of the two kinds of token are held.
    int GetAllRecruitmentOrderCount() const;
    std::string GetIconName(int id) const;

    bool HaveEnoughItem(const std::vector<CostItem>& costs) const;
    /// The same, but tells the player when it is not so.
    bool CheckRecipe(const std::vector<CostItem>& costs) const;
    void ReduceItems(const std::vector<CostItem>& costs);

private:
    InventoryDataWrapper m_InventoryDataWrapper;
};

} // namespace Moxhaven::Game
