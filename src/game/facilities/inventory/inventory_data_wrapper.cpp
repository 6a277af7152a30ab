/*
 * Holds the inventory's live stacks and keeps the save in step with them. Init builds the stacks
 * from the saved rows; afterwards Add and Remove find the matching stack, change its number, write
 * the save and then send the events, so listeners run when both are up to date. The save helpers
 * pick the saved list by the item's subtype.
 */
#include "game/facilities/inventory/inventory_data_wrapper.h"

#include "base/numbers.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/quarters_tables.h"

namespace Moxhaven::Game {

namespace {

// The save is told the change here, whereas SaveRemaining tells it the number that is left. The
// subtypes exclude one another, so at most one branch runs.
void SaveAdded(const ItemBase& item, int delta) {
    const ItemDBData kind{item.PropType};
    if (const auto* prop = item.ToSubType<PropItem>()) Clan().AddPropItem({kind, prop->PropSubType}, delta);
    if (const auto* herb = item.ToSubType<HerbItem>()) Clan().AddHerb({kind, herb->HerbID}, delta);
    if (const auto* scroll = item.ToSubType<KungfuItem>())
        Clan().AddKungfu({kind, scroll->KungfuType}, delta, item.CopySelf());
    if (const auto* arms = item.ToSubType<ArmsItem>()) Clan().AddArms({kind, arms->ArmsID, arms->ClassID}, delta);
    if (const auto* armor = item.ToSubType<ArmorItem>()) Clan().AddArmor({kind, armor->ArmorID, armor->ClassID}, delta);
}

// Passes on what the stack still holds, not what was taken: after 2 are removed from 5, the save
// receives 3. It must therefore run after the stack's number has changed.
void SaveRemaining(const ItemBase& stack) {
    const ItemDBData kind{stack.PropType};
    const int left = stack.Number;
    if (const auto* prop = stack.ToSubType<PropItem>()) Clan().RemovePropItem({kind, prop->PropSubType}, left);
    if (const auto* herb = stack.ToSubType<HerbItem>()) Clan().RemoveHerb({kind, herb->HerbID}, left);
    if (const auto* scroll = stack.ToSubType<KungfuItem>()) Clan().RemoveKungfu({kind, scroll->KungfuType}, left);
    if (const auto* arms = stack.ToSubType<ArmsItem>()) Clan().RemoveArms({kind, arms->ArmsID, arms->ClassID}, left);
    if (const auto* armor = stack.ToSubType<ArmorItem>())
        Clan().RemoveArmor({kind, armor->ArmorID, armor->ClassID}, left);
}

/// A scroll is announced by the save, and a herb not at all.
void AnnounceAdded(const ItemBase& item, int delta) {
    EventSystem& events = EventSystem::S();
    if (item.PropType == PropType::Arms) events.Send(EventID::OnAddArms, item.CopySelf());
    if (item.PropType == PropType::Armor) events.Send(EventID::OnAddArmor, item.CopySelf());
    if (const auto* prop = item.ToSubType<PropItem>()) {
        events.Send(EventID::OnRawMaterialChangeEvent);
        // Tokens have an event of their own that carries kind and amount; other props send a plain
        // notice.
        if (prop->IsToken())
            events.Send(EventID::OnRecruitmentOrderIncrease, prop->PropSubType, delta);
        else
            events.Send(EventID::OnAddItem);
    }
}

void AnnounceRemoved(const ItemPtr& item, int delta) {
    EventSystem& events = EventSystem::S();
    events.Send(EventID::OnReduceItems, item, delta);
    if (const auto* prop = item->ToSubType<PropItem>()) {
        // The increase event serves for losses too, with the sign turned: removing 2 tokens sends
        // -2.
        if (prop->IsToken()) events.Send(EventID::OnRecruitmentOrderIncrease, prop->PropSubType, -delta);
        events.Send(EventID::OnRawMaterialChangeEvent);
    }
}

} // namespace

void InventoryDataWrapper::Init() {
    // The item passed in only names the thing. Its copy becomes the stack, and the row's number is
    // assigned directly, without the limits of AddEquipNumber.
    const auto wrap = [&](const ItemBase& item, const ItemDBData& row) {
        m_WarehouseItems.emplace_back(item.CopySelf())->Number = row.Number;
    };
    for (const auto& row : Clan().GetPropList()) wrap(PropItem(row.PropSubType), row);
    for (const auto& row : Clan().GetkungfuDBDataList()) wrap(KungfuItem(row.KungfuType), row);
    for (const auto& row : Clan().GetArmsDBDataList()) wrap(ArmsItem(row.ArmsID, row.ClassID), row);
    for (const auto& row : Clan().GetArmorDBDataList()) wrap(ArmorItem(row.ArmorID, row.ClassID), row);
    for (const auto& row : Clan().GetHerbList()) {
        // Rows without a herb type get no stack.
        if (row.HerbType != HerbType::None) wrap(HerbItem(row.HerbType), row);
    }
}

bool InventoryDataWrapper::Add(const ItemBase& item, int delta) {
    ItemPtr stack = Find(item);
    // An existing stack grows by delta alone, while a new one also takes the item's own number: an
    // item with Number 2 and a delta of 3 starts a stack of 5.
    const int added = stack ? delta : SaturatingAdd(item.Number, delta);
    if (!stack) {
        // Room matters only when a new stack is needed, and nothing has been changed yet when this
        // refuses.
        if (CheckInventoryIsFull()) return false;
        stack = m_WarehouseItems.emplace_back(item.CopySelf());
        // The copy brought the item's number along, and `added` already includes it; without the
        // reset, the 2 and 3 above would make 7.
        stack->Number = 0;
    }
    stack->AddEquipNumber(added);
    SaveAdded(*stack, added);
    AnnounceAdded(*stack, delta);
    return true;
}

void InventoryDataWrapper::Remove(const ItemBase& item, int delta) {
    const ItemPtr named = item.CopySelf(); // `item` may be the very stack that is about to go.
    if (const ItemPtr stack = Find(item)) {
        // Negates delta without overflow, since the lowest int has no positive counterpart.
        // AddEquipNumber stops at 0, so taking 5 from a stack of 3 empties it.
        stack->AddEquipNumber(SaturatingSubtract(0, delta));
        // The comparison is by pointer, so only this stack goes. The local pointer keeps it alive
        // for SaveRemaining, which then reports 0.
        if (stack->Number == 0) std::erase(m_WarehouseItems, stack);
        SaveRemaining(*stack);
    } else {
        Log::w("PropItem id = {0}", item.GetSortId());
    }
    AnnounceRemoved(named, delta);
}

ItemPtr InventoryDataWrapper::Find(const ItemBase& item) const {
    const auto found =
        std::ranges::find_if(m_WarehouseItems, [&](const ItemPtr& stack) { return stack->IsHaveItem(item); });
    return found == m_WarehouseItems.end() ? nullptr : *found;
}

// Unlike the other Find, this one does not look at the class of weapons and armour, so the first
// stack of that piece is returned whatever its class.
ItemPtr InventoryDataWrapper::Find(PropType kind, int subName) const {
    const auto found = std::ranges::find_if(m_WarehouseItems, [&](const ItemPtr& stack) {
        return stack->PropType == kind && stack->GetSubName() == subName;
    });
    return found == m_WarehouseItems.end() ? nullptr : *found;
}

int InventoryDataWrapper::Capacity() {
    if (!FacilityMgr::IsFacilityUnlocked(FacilityType::Warehouse)) return NOTUNLOCK;
    const int level = FacilityMgr::GetFacilityCurLevel(FacilityType::Warehouse);
    return Require(TDFacilityWarehouseTable::GetLevelInfo(level)).GetCurReserves();
}

int InventoryDataWrapper::GetRecruitmentOrderCount(RecruitType type) const {
    const RawMaterial token = type == RecruitType::GoldMedal ? RawMaterial::GoldenToken : RawMaterial::SilverToken;
    // Only the presence of a stack counts: five golden tokens still give 1.
    return Find(PropType::RawMaterial, static_cast<int>(token)) ? 1 : 0;
}

} // namespace Moxhaven::Game
