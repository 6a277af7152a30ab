/*
 * Covers the kitchen's food store, the effects of dishes, the daily refills and the workshops that
 * turn ingredients into goods. Food and products depend on elapsed time, so the cases compare
 * play, background and restarts, and check that one stretch of time is never credited twice. The
 * workshop cases go through Make and FinishNow directly or through the panels, where a button that
 * looks spent still has to answer a tap. Counts are exact only when the stock was set up just
 * before.
 */
#include "engine/ui/text.h"
#include "framework/data/language/tr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/kitchen/food_buff_system.h"
#include "game/facilities/kitchen/food_recovery_system.h"
#include "game/facilities/workshops/workshop.h"
#include "game/tables/goods_tables.h"
#include "game/tables/workshop_tables.h"
#include "support/economy_test.h"

namespace Moxhaven::Game {
namespace {

class KitchenTest : public EconomyTest {
protected:
    static const KitchLevelInfo& kitchen(int level = 1) { return *TDFacilityKitchenTable::GetLevelInfo(level); }
    static void EatEverything() { player().ReduceFoodNum(player().GetFoodNum()); }
};

TEST_F(KitchenTest, FoodComesBackOnlineAndAwayAndTimeCountsOnce) {
    const int period = kitchen().GetCurFoodAddSpeed();
    Build(FacilityType::Kitchen);
    EXPECT_EQ(player().GetFoodNum(), kitchen().GetCurFoodLimit());
    EatEverything();

    // One spare second for each portion and one more at the end leave room for late ticks without
    // reaching a third portion: with a period of 60 this waits 123 seconds, and the third would
    // need 180.
    game().Wait(2 * (period + 1) + 1);
    EXPECT_EQ(player().GetFoodNum(), 2);
    game().Background(20 * period);
    game().Wait(1);
    EXPECT_EQ(player().GetFoodNum(), 22);
    Restart(10 * period);
    EXPECT_NEAR(player().GetFoodNum(), 32, 1);

    const int before = player().GetFoodNum();
    Restart(-86400);
    EXPECT_EQ(player().GetFoodNum(), before);
    // A hundred years are 3,153,600,000 seconds, more than a 32-bit int holds. The product is a
    // double because of 86400.0, and the food must stop at the limit instead of wrapping.
    Restart(100 * 365 * 86400.0);
    EXPECT_EQ(player().GetFoodNum(), kitchen().GetCurFoodLimit());

    EatEverything();
    Build(FacilityType::Kitchen, 2);
    Pass(30);
    EXPECT_EQ(player().GetFoodNum(), kitchen(2).GetCurFoodLimit());
}

TEST(FoodRecoveryTest, TheCountdownShowsHoursOnlyWhenThereAreSome) {
    // The last value is one day, one hour, one minute and one second: whole days are dropped from
    // the text.
    for (const auto& [seconds, text] : {std::pair{0, "00:00"}, {61, "01:01"}, {3600, "01:00:00"}, {90061, "01:01:01"}})
        EXPECT_EQ(FoodRecoverySystem::SplicingTime(seconds), text);
}

TEST_F(KitchenTest, BuffsOfOneKindAddUpAndOnlyKnownDishesCount) {
    constexpr int kSoup = 1, kChicken = 2, kPaw = 4;
    FoodBuffSystem& buffs = FoodBuffSystem::S();
    for (const int dish : {kSoup, kChicken, kPaw}) buffs.StartBuff(dish, false);
    player().unlockFoodItemIDs = {kSoup, kPaw};
    const auto rate = [](int dish) { return TDFoodConfigTable::GetData(dish)->buffRate; };
    // Rates of one kind are added, not multiplied: 10 and 20 would give 130, not 132. The
    // chicken's buff is running too, but it changes no coins until the dish is unlocked below.
    EXPECT_EQ(buffs.Exp(100), 100 + rate(kSoup) + rate(kPaw));
    EXPECT_EQ(buffs.KongFuExp(100), 100);
    EXPECT_EQ(buffs.Coin(100), 100);

    player().unlockFoodItemIDs.push_back(kChicken);
    player().SetCoinNum(0);
    player().AddCoinNum(100);
    EXPECT_EQ(player().GetCoinNum(), 100 + rate(kChicken));
    // buffTime is in minutes, so this restart lands right at the buff's end, where it must no
    // longer count.
    Restart(TDFoodConfigTable::GetData(kChicken)->buffTime * 60);
    EXPECT_EQ(FoodBuffSystem::S().Coin(100), 100);
}

TEST_F(KitchenTest, RefillsComeBackOnlyWhenAllAreUsedAndADayHasPassed) {
    const auto shownAfter = [&](double days) {
        Restart(days * 86400);
        Open(UIID::SupplementFoodPanel);
        return NodeQuery::Texts(game().Find("TodayCount"));
    };
    player().FoodRefreshTimesToday = 0;
    // The field is set directly, so the data has to be marked as changed for the new value to be
    // there after the restart.
    player().SetDataDirty();
    EXPECT_TRUE(shownAfter(0).starts_with("今日次数：0/5"));
    EXPECT_FALSE(LooksLive("SupplementFoodPanel/AcceptBtn"));
    game().Tap("SupplementFoodPanel/AcceptBtn");
    game().Wait(0.5);
    game().Expect("LogPanel", "已用完");
    EXPECT_TRUE(shownAfter(1).starts_with("今日次数：5/5"));
    EXPECT_TRUE(LooksLive("SupplementFoodPanel/AcceptBtn"));
    // The field counts the refills that are left. With 2 left, even three days must not bring it
    // back to 5; only a count of 0 is renewed.
    player().FoodRefreshTimesToday = 2;
    player().SetDataDirty();
    EXPECT_TRUE(shownAfter(3).starts_with("今日次数：2/5"));
}

using WorkshopTest = EconomyTest;

TEST_F(WorkshopTest, AProductIsPaidForOnceAndDeliveredOnce) {
    const HerbItem herb(HerbType::ChiDanZhuangQiWan);
    const ArmsItem blade(ArmsType::ShaZhuDao, Step::One);
    const ArmorItem armour(ArmorType::ZiTenJia, Step::One);
    const std::tuple<const Workshop&, int, const ItemBase&> cases[]{
        {Workshop::HerbGarden(), 0, herb}, {Workshop::Forge(), 0, blade}, {Workshop::Forge(), 1, armour}};
    Build(FacilityType::Warehouse);

    for (const auto& [workshop, index, item] : cases) {
        const Product product = workshop.Products().at(index);
        SCOPED_TRACE(product.id);
        workshop.Make(product);
        EXPECT_FALSE(CountdownSystem::S().IsActive(workshop.stringID(), product.id));
        for (const CostItem& cost : product.recipe) Give(static_cast<RawMaterial>(cost.itemId), 2 * cost.value);

        workshop.Make(product);
        workshop.Make(product);
        // Ingredients for two were given and Make was called twice. One full recipe must remain,
        // since the second call comes while the first product is still being made.
        EXPECT_TRUE(inventory().HaveEnoughItem(product.recipe));
        Restart(product.minutes * 60);
        workshop.FinishNow(product.id); // An advert that outlasted the production.
        EXPECT_EQ(Held(item), 1);

        workshop.Make(product);
        workshop.FinishNow(product.id);
        // FinishNow has already delivered this one, so passing its planned end must not add a
        // third.
        Restart(product.minutes * 60);
        EXPECT_EQ(Held(item), 2);
    }
}

TEST_F(WorkshopTest, WithoutTheIngredientsMakingLooksSpentAndATapSaysWhatIsMissing) {
    // Every ingredient of the first dish and the first blade, whichever row the list shows first.
    std::vector<CostItem> stock = Workshop::Forge().Products().front().recipe;
    for (const auto& [dish, recipe] : TDFoodConfigTable::MakeNeedItemIDsDic)
        stock.insert(stock.end(), recipe.begin(), recipe.end());
    player().unlockFoodItemIDs.push_back(TDFoodConfigTable::dataList().front()->id);
    const std::tuple<FacilityType, UIID, std::string> cases[]{
        {FacilityType::Kitchen, UIID::KitchenPanel, "KitchenPanel/MakeBtn"},
        {FacilityType::Kitchen, UIID::KitchenPanel, "KitchenPanel/AdvertBtn"},
        {FacilityType::ForgeHouse, UIID::ForgeHousePanel, "ForgeHousePanel/MakeBtn"}};
    for (const auto& [type, panel, button] : cases) {
        SCOPED_TRACE(button);
        Build(type);
        Open(panel);
        EXPECT_FALSE(LooksLive(button));
        game().Tap(button);
        ExpectMessage(Tr("Common_Popup_Materials"));
        UIMgr::S().ClosePanelAsUIID(panel);
        game().Wait(3);

        // The stock covers the blade and every dish, so the same gift serves each case. It is
        // cleared at the end, because the next case starts by expecting a shortage.
        for (const CostItem& cost : stock) Give(static_cast<RawMaterial>(cost.itemId), cost.value);
        Open(panel);
        EXPECT_TRUE(LooksLive(button));
        UIMgr::S().ClosePanelAsUIID(panel);
        game().Wait(1);
        // Loops over a copy, as removing a whole stack changes the list itself.
        for (const ItemPtr& held : std::vector(inventory().GetAllInventoryItemList()))
            inventory().RemoveItem(*held, held->Number);
    }
}

TEST_F(WorkshopTest, AForgeIngredientThatIsShortShowsItsCountInRed) {
    Build(FacilityType::ForgeHouse);
    const CostItem first = Workshop::Forge().Products().front().recipe.front();
    for (const int held : {first.value - 1, first.value}) {
        SCOPED_TRACE(held);
        // Gives only the difference, so the counts must rise from one pass to the next: for a need
        // of 5 this gives 4, then 1.
        Give(static_cast<RawMaterial>(first.itemId), held - Held(static_cast<RawMaterial>(first.itemId)));
        Open(UIID::ForgeHousePanel);
        const std::string count =
            NodeQuery::Find("ForgeHousePanel/Recipe[0]/Value").front()->GetComponent<Text>()->text();
        EXPECT_TRUE(Contains(count, std::to_string(first.value))) << count;
        EXPECT_EQ(Contains(count, "<color="), held < first.value) << count;
        UIMgr::S().ClosePanelAsUIID(UIID::ForgeHousePanel);
        game().Wait(1);
    }
}

TEST_F(WorkshopTest, ADoubleTapOnMakeStartsNoAdvert) {
    Build(FacilityType::ForgeHouse);
    const Product blade = Workshop::Forge().Products().front();
    for (const CostItem& cost : blade.recipe) Give(static_cast<RawMaterial>(cost.itemId), cost.value);
    Open(UIID::ForgeHousePanel);

    // Make's place is taken before the tap, since the panel may change its layout afterwards. The
    // advert button must lie wholly to the left of that place, or the second tap of a double tap
    // would hit it.
    const Rect make = NodeQuery::ScreenRect(game().Find("ForgeHousePanel/MakeBtn"));
    game().Tap("ForgeHousePanel/MakeBtn");
    game().Wait(0.1);
    EXPECT_LT(NodeQuery::ScreenRect(game().Find("ForgeHousePanel/AdvertBtn")).max().x, make.min().x);
}

} // namespace
} // namespace Moxhaven::Game
