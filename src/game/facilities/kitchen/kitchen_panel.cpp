/*
 * Lists the kitchen's dishes, cooks them and shows what the next level improves. Products turns
 * the rows of the food table into the data that each FoodItem displays and cooks from. Cooking
 * takes the ingredients and starts the dish's buff, either at once or from an advert's callback.
 * An upgrade adds its dish to the saved list, which is also what decides whether a dish is
 * unlocked.
 */
#include "game/facilities/kitchen/kitchen_panel.h"

#include "base/format.h"
#include "framework/data/language/tr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/facilities/kitchen/food_buff_system.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/goods_tables.h"
#include "game/tables/workshop_tables.h"

namespace Moxhaven::Game {

namespace {

constexpr int kNoRecipe = -1, kUnreachableLevel = 999;

bool IsKnown(int dish) {
    return std::ranges::count(Player().unlockFoodItemIDs, dish) > 0;
}

int GetUnlockLevel(int dish) {
    // A dish that no level opens gets 999, so its lock text names a level instead of failing on an
    // empty result.
    const auto rows = TDFacilityKitchenTable::Where(&TDFacilityKitchen::unlockRecipe, dish);
    return rows.empty() ? kUnreachableLevel : rows.front()->level;
}

// Takes the ingredients without checking them; both click handlers call CheckRecipe first.
void Cook(const Product& dish, bool ad) {
    MainGameMgr::S().inventoryMgr()->ReduceItems(dish.recipe);
    FoodBuffSystem::S().StartBuff(dish.id, ad);
}

} // namespace

void FoodItem::ShowDurations() {
    const TDFoodConfig& row = *TDFoodConfigTable::GetData(product().id);
    m_MakeTimeText->SetText(Tr("{0}有效", GetTimeDesc(row.buffTime)));
    m_AdvertTimeText->SetText(Tr("{0}有效", GetTimeDesc(row.buffTimeAD)));
}

std::string FoodItem::StringID() const {
    return TDFoodConfigTable::GetData(product().id)->buffType;
}

bool FoodItem::IsUnlock() const {
    return IsKnown(product().id);
}

std::string FoodItem::LockCondition() const {
    return Tr("伙房等级达到<color=#384B76>{0}</color>级", product().unlockLevel);
}

void FoodItem::OnMakeClick() {
    if (MainGameMgr::S().inventoryMgr()->CheckRecipe(product().recipe)) Cook(product(), false);
}

void FoodItem::OnAdvertClick() {
    // The callback holds its own copy of the dish, so it does not depend on this row when the
    // advert ends. The ingredients are taken there, not at the tap.
    if (MainGameMgr::S().inventoryMgr()->CheckRecipe(product().recipe))
        AdsManager::S().PlayRewardAD("AddFood", [dish = product()] { Cook(dish, true); });
}

std::vector<Product> KitchenPanel::Products() const {
    std::vector<Product> dishes;
    for (const TDFoodConfig* row : TDFoodConfigTable::dataList()) {
        dishes.push_back({row->id, GetUnlockLevel(row->id), row->spriteName, Tr(row->name), Tr(row->desc),
                          FoodBuffSystem::GetEffectDesc(*row), TDFoodConfigTable::MakeNeedItemIDsDic.At(row->id),
                          row->buffTime});
    }
    return dishes;
}

void KitchenPanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    const auto& now = CurLevelInfo<KitchLevelInfo>();
    // Null at the highest level, which leaves both texts about the next level empty.
    const auto* next = NextLevelInfo<KitchLevelInfo>();
    m_CurFoodLimitValue->SetText(std::to_string(now.GetCurFoodLimit()));
    m_CurRecoverySpeedValue->SetText(Tr("{0}秒", now.GetCurFoodAddSpeed()));
    m_NextFoodLimitValue->SetText(next ? Format("+{0}", next->GetCurFoodLimit() - now.GetCurFoodLimit()) : "");
    // The speed is in seconds per unit, so a better level shows a negative number: from 60 to 50
    // gives -10.
    m_NextRecoverySpeedValue->SetText(next ? std::to_string(next->GetCurFoodAddSpeed() - now.GetCurFoodAddSpeed())
                                           : "");
}

void KitchenPanel::OnUpgraded() {
    const int dish = Require(TDFacilityKitchenTable::GetData(curLevel())).unlockRecipe;
    // Skipping a known dish keeps the saved list free of duplicates.
    if (dish == kNoRecipe || IsKnown(dish)) return;
    PlayerData& player = Player();
    player.unlockFoodItemIDs.push_back(dish);
    // The list was changed in place, so the save has to be marked as changed here.
    player.SetDataDirty();
}

} // namespace Moxhaven::Game
