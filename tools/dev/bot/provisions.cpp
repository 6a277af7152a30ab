/*
 * Keeps the sect stocked with food and herbs. Private helpers work out which dishes and herbs are
 * wanted; Cook and Brew start the first one that the stock can pay for, and ProvisionNeeds lists
 * the ingredients of all that is wanted, affordable or not. Cook and Brew start at most one thing
 * a call and return false when there was nothing to start. Both press through PressInRecipe, whose
 * waits and taps may throw OutOfReach or Interrupted.
 */
#include "base/text.h"
#include "dev/bot/chores.h"
#include "dev/node_query.h"
#include "framework/data/language/tr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/kitchen/food_buff_system.h"
#include "game/facilities/workshops/workshop.h"
#include "game/tables/goods_tables.h"

namespace Bot {

namespace {

/// One of each goes into every challenge, so a few in stock are enough.
constexpr int kHerbsToKeep = 2;

/// The dishes that the kitchen knows, whose buff has run out.
std::vector<int> DishesWanted() {
    // A copy, so striking out dishes leaves the player's own list alone.
    std::vector<int> dishes = Player().unlockFoodItemIDs;
    std::erase_if(dishes, [](int dish) { return FoodBuffSystem::S().IsActive(dish); });
    return dishes;
}

const std::vector<CostItem>& RecipeOf(int dish) {
    return TDFoodConfigTable::MakeNeedItemIDsDic.At(dish);
}

int HerbsHeld(int herb) {
    const ItemPtr stack = Stock().GetHerbForID(herb);
    return stack ? stack->Number : 0;
}

/// The open herbs that help in battle, that are not being made, and of which there are too few.
std::vector<Product> HerbsWanted() {
    const Workshop& garden = Workshop::HerbGarden();
    std::vector<Product> herbs = garden.Products();
    // Holding 1 herb still leaves it wanted, holding 2 does not. One already in the making is left
    // out, so it is not ordered twice.
    std::erase_if(herbs, [&](const Product& herb) {
        return herb.unlockLevel > LevelOf(FacilityType::Baicaohu) || TDHerbConfigTable::GetEffectParam(herb.id) <= 0 ||
               CountdownSystem::S().IsActive(garden.stringID(), herb.id) || HerbsHeld(herb.id) >= kHerbsToKeep;
    });
    return herbs;
}

} // namespace

// Rows are told apart by the text they show, so `name` must be as the player reads it; that is why
// Cook translates the dish's name first.
void PressInRecipe(Sitting& sitting, FacilityType facility, const std::string& name, std::string_view button) {
    sitting.Visit(facility);
    const std::string rows = std::string(EnumName(facility)) + "Panel/Recipe";
    for (const Ref<Node>& row : sitting.hands.WaitFor(rows))
        if (Contains(NodeQuery::Texts(*row), name)) return sitting.hands.Tap(row, button);
    throw OutOfReach(name + " is not among " + rows);
}

bool Cook(Sitting& sitting) {
    for (const int dish : DishesWanted()) {
        if (!Stock().HaveEnoughItem(RecipeOf(dish))) continue;
        // The advert doubles the time that the dish lasts.
        const std::string name = Tr(TDFoodConfigTable::GetData(dish)->name);
        PressInRecipe(sitting, FacilityType::Kitchen, name, sitting.watchesAds ? "AdvertBtn" : "MakeBtn");
        if (sitting.watchesAds) sitting.hands.WatchAd();
        return true;
    }
    return false;
}

bool Brew(Sitting& sitting) {
    for (const Product& herb : HerbsWanted()) {
        if (!Stock().HaveEnoughItem(herb.recipe)) continue;
        PressInRecipe(sitting, FacilityType::Baicaohu, herb.name, "MakeBtn");
        return true;
    }
    return false;
}

std::vector<int> HerbsForBattle() {
    std::vector<int> herbs;
    // Measured against the lobby's level, unlike HerbsWanted, which asks for the garden's: a herb
    // in stock may be used whatever the garden can make.
    for (const Product& herb : Workshop::HerbGarden().Products())
        if (TDHerbConfigTable::GetEffectParam(herb.id) > 0 && HerbsHeld(herb.id) > 0 &&
            TDHerbConfigTable::GetUnlockLobbyLevel(herb.id) <= LobbyLevel())
            herbs.push_back(herb.id);
    return herbs;
}

std::vector<CostItem> ProvisionNeeds() {
    std::vector<CostItem> needs;
    // Entries are not added up: two dishes that need the same item give two entries for it.
    for (const int dish : DishesWanted()) std::ranges::copy(RecipeOf(dish), std::back_inserter(needs));
    for (const Product& herb : HerbsWanted()) std::ranges::copy(herb.recipe, std::back_inserter(needs));
    return needs;
}

} // namespace Bot
