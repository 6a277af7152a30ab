/*
 * Chooses what to build, gather and sell from the game's state, then carries it out by taps. Plans
 * feeds both Build, which takes the first upgrade it can afford, and Shortfalls, which tells Fetch
 * what materials are lacking. Each chore answers false without a tap when it finds nothing to do.
 * Plans and shortfalls are worked out anew at each call, so they follow every change in stock or
 * level.
 */
#include "dev/bot/chores.h"
#include "dev/node_query.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/facilities/buildings/facility_kinds.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/buildings/facility_price.h"
#include "game/facilities/gathering/raw_mat_item.h"
#include "game/facilities/work/errand_food.h"
#include "game/tables/gathering_tables.h"

namespace Bot {

namespace {

/// Spare beds, and more than one guard's post in the patrol room, which yields nothing, wait until the lobby is
/// finished.
bool IsWorthBuilding(FacilityType type) {
    // No next step means that the facility is at its top. Plans relies on this test, since its
    // sorting and its callers read the next step without checking it.
    if (!NextStep(type)) return false;
    if (!NextStep(FacilityType::Lobby)) return true;
    // With 10 disciples another room is worth building at 10 beds, but not at 11.
    if (IsLivableRoom(type)) return RecruitDiscipleMgr::Beds() <= std::ssize(Disciples());
    return type != FacilityType::PatrolRoom || LevelOf(type) == 0;
}

/// The cheapest first.
std::vector<FacilityType> Plans() {
    std::vector<FacilityType> plans = Facilities();
    std::erase_if(plans, std::not_fn(IsWorthBuilding));
    // Facilities of equal cost keep the order that Facilities() gives them.
    std::ranges::stable_sort(plans, {}, [](FacilityType type) { return NextStep(type)->upgradeCoinCost; });
    return plans;
}

/// By material, how much more the plans take than is held.
std::map<int, int> Shortfalls() {
    std::map<int, int> lacking;
    for (const FacilityType type : Plans())
        for (const CostItem& cost : NextStep(type)->GetUpgradeResCosts()) lacking[cost.itemId] += cost.value;
    for (const CostItem& cost : EquipmentNeeds()) lacking[cost.itemId] += cost.value;
    for (const CostItem& cost : ProvisionNeeds()) lacking[cost.itemId] += cost.value;
    // Stock is subtracted once, after all needs are added. Needs of 30, 50 and 20 with 60 held
    // leave 40; with 120 held the result is -20 and the entry is dropped below.
    for (auto& [id, count] : lacking) count -= Stock().GetRawMaterialNumberForID(id);
    std::erase_if(lacking, [](const auto& entry) { return entry.second <= 0; });
    return lacking;
}

bool YieldsAny(CollectedObjType node, const std::map<int, int>& materials) {
    const auto rows = TDWorkTable::Where(&TDWork::collectObjType, std::string(EnumName(node)));
    // Reads only the first matching row, so the table must have one for this kind of node.
    const std::string yield = rows.front()->reward + rows.front()->speReward;
    return std::ranges::any_of(materials, [&](const auto& entry) {
        // The bars on both sides keep id 12 from matching inside 112 or 120.
        return yield.find("|" + std::to_string(entry.first) + "|") != std::string::npos;
    });
}

bool CanSendAnyone() {
    return ErrandFood::IsFoodEnough() && IsAnyoneFree();
}

bool TapFirst(Sitting& sitting, std::string_view path) {
    const std::vector<Ref<Node>> nodes = NodeQuery::Find(path);
    if (!nodes.empty()) sitting.hands.Tap(nodes.front());
    return !nodes.empty();
}

std::string UpgradeButton(FacilityType type) {
    if (!IsLivableRoom(type)) return "UpgradeBtn";
    const FacilityType first = IsEastRoom(type) ? FacilityType::LivableRoomEast1 : FacilityType::LivableRoomWest1;
    // Rooms are numbered from 1 on each side, which relies on consecutive enum values: the third
    // from LivableRoomWest1 gives "Room3/UpgradeBtn".
    return "Room" + std::to_string(static_cast<int>(type) - static_cast<int>(first) + 1) + "/UpgradeBtn";
}

} // namespace

bool Build(Sitting& sitting) {
    for (const FacilityType type : Plans()) {
        // Passes on to the next plan instead of giving up, because the order is by coins alone
        // while a step can also cost materials.
        if (!FacilityPrice::IsAffordable(NextStep(type))) continue;
        sitting.Visit(type);
        // Can only be asked after the visit, which decides the panel that is open.
        const bool isSite = Hands::Sees("ConstructionFacilitiesPanel");
        sitting.hands.Tap(isSite ? "ConstructionFacilitiesPanel/AcceptBtn" : UpgradeButton(type));
        return true;
    }
    return false;
}

bool Collect(Sitting& sitting) {
    return TapFirst(sitting, "Collectables/Bubble");
}

bool Fetch(Sitting& sitting) {
    if (!CanSendAnyone()) return false;
    const std::vector<Ref<Node>> bubbles = NodeQuery::Find("WorkPlaces/Bubble");
    if (bubbles.empty()) return false;
    // Worked out only once someone can go and a bubble is there, as it walks through all plans and
    // needs.
    const std::map<int, int> lacking = Shortfalls();
    for (const Ref<Node>& bubble : bubbles) {
        if (!YieldsAny(bubble->GetComponentInParent<RawMatItem>()->collectedObjType, lacking)) continue;
        sitting.hands.Tap(bubble);
        return true;
    }
    return false;
}

bool Work(Sitting& sitting) {
    return CanSendAnyone() && TapFirst(sitting, "WorkOffer/Bubble");
}

bool Sell(Sitting& sitting) {
    constexpr int kSpareShelves = 2;
    std::vector<ItemPtr> shelves = Stock().GetAllInventoryItemList();
    // Keeps two shelves free: of 20, 18 stacks are left alone and 19 lead to a sale.
    if (std::ssize(shelves) + kSpareShelves <= InventoryDataWrapper::Capacity()) return false;
    // The position in this order becomes the shelf number tapped below, so it has to match the
    // order in the panel.
    std::ranges::stable_sort(shelves, {}, &ItemBase::GetSortId);
    const auto least = std::ranges::min_element(shelves, {}, [](const ItemPtr& stack) {
        // False sorts before true, so raw materials come last whatever they are worth. Among the
        // rest, 3 pieces at 5 coins go before a single one at 40.
        return std::pair(stack->PropType == PropType::RawMaterial, stack->Price * stack->Number);
    });
    // If even the least is raw material, the shelves hold nothing else, and nothing is sold.
    if ((*least)->PropType == PropType::RawMaterial) return false;

    sitting.hands.Tap("MainMenuPanel/WareHouseBtn");
    sitting.hands.Tap("WarehousePanel/Shelf[" + std::to_string(least - shelves.begin()) + "]/GoodsBtn");
    // One tap for each piece held, to offer the whole stack.
    for (int count = (*least)->Number; count > 0; --count) sitting.hands.Tap("ItemDetailsPanel/IncreaseBtn");
    sitting.hands.Tap("ItemDetailsPanel/SellBtn");
    return true;
}

} // namespace Bot
