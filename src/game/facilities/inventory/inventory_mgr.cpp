/*
 * Puts the game's rules and messages in front of the stacks that InventoryDataWrapper keeps.
 * Changes go through AddItem and RemoveItem, also those made by Exchange and ReduceItems, so the
 * wrapper can save and announce each one. The queries look up live stacks and read a missing one
 * as a count of 0.
 */
#include "game/facilities/inventory/inventory_mgr.h"

#include "framework/data/language/language_table.h"
#include "framework/data/language/tr.h"
#include "framework/ui/messages/float_message.h"
#include "game/model/define.h"
#include "game/tables/goods_tables.h"

namespace Moxhaven::Game {

namespace {

// Answers false so that callers can return it directly or end a chain of conditions with it.
bool RefuseForLackOfRoom() {
    FloatMessage::S().ShowMsg(Tr("仓库已满"));
    return false;
}

} // namespace

bool InventoryMgr::AddItem(const ItemBase& item, int delta) {
    // A delta of 0 succeeds at once and adds nothing, not even the item's own number.
    return delta == 0 || m_InventoryDataWrapper.Add(item, delta) || RefuseForLackOfRoom();
}

void InventoryMgr::RemoveItem(const ItemBase& item, int delta) {
    m_InventoryDataWrapper.Remove(item, delta);
}

bool InventoryMgr::Exchange(const ItemBase& taken, const ItemBase* given) {
    // Taking and giving the same thing would cancel out, so no change is made or announced.
    if (given && given->IsHaveItem(taken)) return true;
    if (given && !m_InventoryDataWrapper.Find(*given)) {
        const ItemPtr stack = m_InventoryDataWrapper.Find(taken);
        // Taking the last unit frees its stack's place. With 10 stacks and room for 10, a single
        // unit leaves 9 and the exchange goes on; with 2 units the 10 stay and it is refused.
        const int freed = stack && stack->Number == 1 ? 1 : 0;
        if (m_InventoryDataWrapper.GetCurReserves() - freed >= InventoryDataWrapper::Capacity())
            return RefuseForLackOfRoom();
    }
    // Comes after the check for room, so a refused exchange has lost nothing.
    RemoveItem(taken);
    return !given || AddItem(*given);
}

std::vector<ItemPtr> InventoryMgr::GetAllEquipmentForType(PropType kind) const {
    // A copy of the list, so the filter leaves the inventory's own list whole; the stacks in it
    // are still the live ones.
    std::vector<ItemPtr> stacks = GetAllInventoryItemList();
    std::erase_if(stacks, [&](const ItemPtr& stack) { return stack->PropType != kind; });
    return stacks;
}

ItemPtr InventoryMgr::GetItemBaseByItemType(RawMaterial id) const {
    return m_InventoryDataWrapper.Find(PropType::RawMaterial, static_cast<int>(id));
}

ItemPtr InventoryMgr::GetHerbForID(int herbId) const {
    return m_InventoryDataWrapper.Find(PropType::Herb, herbId);
}

int InventoryMgr::GetCurrentCountByItemType(RawMaterial id) const {
    const ItemPtr stack = GetItemBaseByItemType(id);
    return stack ? stack->Number : 0;
}

int InventoryMgr::GetAllRecruitmentOrderCount() const {
    return m_InventoryDataWrapper.GetRecruitmentOrderCount(RecruitType::GoldMedal) +
           m_InventoryDataWrapper.GetRecruitmentOrderCount(RecruitType::SilverMedal);
}

std::string InventoryMgr::GetIconName(int id) const {
    return TDItemConfigTable::GetIconName(id);
}

bool InventoryMgr::HaveEnoughItem(const std::vector<CostItem>& costs) const {
    // An empty list of costs counts as affordable.
    return std::ranges::all_of(
        costs, [&](const CostItem& cost) { return GetRawMaterialNumberForID(cost.itemId) >= cost.value; });
}

bool InventoryMgr::CheckRecipe(const std::vector<CostItem>& costs) const {
    if (HaveEnoughItem(costs)) return true;
    FloatMessage::S().ShowMsg(TDLanguageTable::Get(Define::COMMON_POPUP_MATERIALS));
    return false;
}

void InventoryMgr::ReduceItems(const std::vector<CostItem>& costs) {
    // Nothing is checked here, and a cost above the stock merely empties the stack, so
    // HaveEnoughItem or CheckRecipe has to be asked first.
    for (const CostItem& cost : costs) RemoveItem(PropItem(static_cast<RawMaterial>(cost.itemId)), cost.value);
}

} // namespace Moxhaven::Game
