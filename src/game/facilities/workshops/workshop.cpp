/*
 * Turns the level tables of two facilities into products and runs their production by common
 * rules. Make spends the recipe and starts a countdown, and FinishNow ends that countdown early
 * and hands over the product. Nothing about a running production is stored here: the countdown
 * system holds it under the workshop's string and the product's id. That id also decides the kind
 * of item delivered, so it is all that Deliver needs.
 */
#include "game/facilities/workshops/workshop.h"

#include "base/numbers.h"
#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/equipment_table.h"
#include "game/tables/workshop_tables.h"
#include "game/tasks/rewards/reward_mgr.h"

namespace Moxhaven::Game {

namespace {

InventoryMgr& Inventory() {
    return *MainGameMgr::S().inventoryMgr();
}

class HerbGardenRules final : public Workshop {
public:
    HerbGardenRules() : Workshop(FacilityType::Baicaohu, "BaicaohuPanel") {}

    std::vector<Product> Products() const override {
        std::vector<Product> products;
        // The key of the level table becomes the product's unlock level, so each entry yields one
        // product.
        for (const auto& [level, info] : TDFacilityBaicaohuTable::GetLevelInfoDic()) {
            const TDHerbConfig& row = Require(TDHerbConfigTable::GetData(info.GetCurMedicinalPowderType()));
            products.push_back({row.id, level, row.icon, Tr(row.name), Tr(row.desc), Tr(row.effectDesc),
                                TDHerbConfigTable::MakeNeedItemIDsDic.At(row.id), row.makeTime});
        }
        return products;
    }

private:
    RewardItemType KindOf(int) const override { return RewardItemType::Medicine; }
};

class ForgeRules final : public Workshop {
public:
    ForgeRules() : Workshop(FacilityType::ForgeHouse, "ForgeHousePanel") {}

    std::vector<Product> Products() const override {
        std::vector<Product> products;
        for (const auto& [level, info] : TDFacilityForgeHouseTable::GetLevelInfoDic()) {
            const TDEquipmentConfig& row = Require(TDEquipmentConfigTable::GetData(info.EquipID));
            // The bonus is a factor, so 1.15 shows as 15%. Rounding matters: as a float, 1.15 less
            // 1 times 100 falls just under 15, and truncation would give 14.
            const float bonus = TDEquipmentConfigTable::GetEquipmentInfo(row.id)->GetAtkBonusForClassID(1);
            products.push_back({row.id, level, row.iconName, Tr(row.name), Tr(row.desc),
                                Tr("功力+<color=#8C343C>{0}%</color>", RoundToInt((bonus - 1) * 100)),
                                TDEquipmentConfigTable::MakeNeedItemIDsDic.At(row.id), row.forgeTime});
        }
        return products;
    }

private:
    // The last id that counts as arms: 500 is still arms, 501 is armor. New equipment has to keep
    // to this split, or it is delivered as the wrong type.
    static constexpr int kLastArmsID = 500;

    RewardItemType KindOf(int id) const override {
        return id > kLastArmsID ? RewardItemType::Armor : RewardItemType::Arms;
    }
};

} // namespace

// Built on the first call and kept until the program ends, so rows and callbacks may hold the
// reference.
const Workshop& Workshop::HerbGarden() {
    static const HerbGardenRules rules;
    return rules;
}

const Workshop& Workshop::Forge() {
    static const ForgeRules rules;
    return rules;
}

bool Workshop::IsUnlock(const Product& product) const {
    return product.unlockLevel <= FacilityMgr::GetFacilityCurLevel(m_Facility);
}

// Builds the whole product list anew on each call for an unlocked facility, translated texts
// included. The unlock test comes first and spares that work for a locked one.
bool Workshop::CanMakeAnything() const {
    return FacilityMgr::IsFacilityUnlocked(m_Facility) && std::ranges::any_of(Products(), [&](const Product& product) {
               return IsUnlock(product) && Inventory().HaveEnoughItem(product.recipe);
           });
}

void Workshop::Make(const Product& product) const {
    // The running test comes first, so a tap on a product under way brings no message about
    // lacking materials.
    if (CountdownSystem::S().IsActive(m_StringID, product.id) || !Inventory().CheckRecipe(product.recipe)) return;
    Inventory().ReduceItems(product.recipe);
    CountdownSystem::S().StartCountdownerWithMin(m_StringID, product.id, static_cast<float>(product.minutes));
}

void Workshop::FinishNow(int id) const {
    // An advert can outlast the countdown. Without this test the late call would hand out a second
    // unit.
    if (!CountdownSystem::S().IsActive(m_StringID, id)) return;
    CountdownSystem::S().Cancel(m_StringID, id);
    UIMgr::S().OpenPanel(UIID::RewardPanel, Args{RewardList{RewardMgr::S().GetRewardBase(KindOf(id), id, 1)}});
    Deliver(id);
}

// The id is cast straight to the item's enum, so table ids and enum values have to agree.
// Equipment starts at the first step.
void Workshop::Deliver(int id) const {
    if (KindOf(id) == RewardItemType::Medicine)
        Inventory().AddItem(HerbItem(static_cast<HerbType>(id)));
    else if (KindOf(id) == RewardItemType::Armor)
        Inventory().AddItem(ArmorItem(static_cast<ArmorType>(id), Step::One));
    else
        Inventory().AddItem(ArmsItem(static_cast<ArmsType>(id), Step::One));
}

} // namespace Moxhaven::Game
