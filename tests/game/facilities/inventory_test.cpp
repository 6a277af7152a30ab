/*
 * Checks how goods are stacked, limited, saved, worn and sold. The cases put items on the shelves
 * directly or through a workshop, a chooser or the warehouse panel, then compare the counts held,
 * often across a restart. Two limits run through them: the number of stacks, which the Warehouse
 * raises, and the size of one stack. When a new stack finds no room, the goods must stay where
 * they were or be refused with a message, and nobody may be left stuck at a seat.
 */
#include "engine/ui/text.h"
#include "game/facilities/seats/seated_controller.h"
#include "support/economy_test.h"

namespace Moxhaven::Game {
namespace {

using InventoryTest = EconomyTest;

TEST_F(InventoryTest, EveryKindSurvivesARestartWithItsOwnStacks) {
    const std::vector<ItemPtr> things{std::make_shared<PropItem>(RawMaterial::Iron),
                                      std::make_shared<HerbItem>(HerbType::HuanHunDan),
                                      std::make_shared<KungfuItem>(KungfuType::TaiZuChangQuan),
                                      std::make_shared<ArmsItem>(ArmsType::ShaZhuDao, Step::One),
                                      std::make_shared<ArmsItem>(ArmsType::ShaZhuDao, Step::Two),
                                      std::make_shared<ArmorItem>(ArmorType::ZiTenJia, Step::One)};
    for (const ItemPtr& thing : things) {
        // Each thing ends at 5 + 3 - 2 = 6. The two blades differ only in class, so a merged stack
        // would show up both in the counts and in the length of the list.
        inventory().AddItem(*thing, 5);
        inventory().AddItem(*thing, 3);
        inventory().RemoveItem(*thing, 2);
    }
    Give(RawMaterial::Vine, 5);
    // Taking 7 from a stack of 5 must remove the stack, not leave it at zero or below, so the list
    // holds the six things and no Vine.
    inventory().RemoveItem(*inventory().GetItemBaseByItemType(RawMaterial::Vine), 7);

    Restart();
    EXPECT_EQ(inventory().GetAllInventoryItemList().size(), things.size());
    for (const ItemPtr& thing : things) EXPECT_EQ(Held(*thing), 6) << thing->GetSortId();
}

TEST_F(InventoryTest, AClassAsHighAsASaveMayHoldIsAStackOfItsOwnAndSortsAfterTheOthers) {
    const ArmsItem first(ArmsType::ShaZhuDao, Step::One), highest(ArmsType::ShaZhuDao, static_cast<Step>(INT_MAX));
    EXPECT_FALSE(first.IsHaveItem(highest));
    // A sort id worked out from a class of INT_MAX must not wrap round and land before that of the
    // first class.
    EXPECT_LT(first.GetSortId(), highest.GetSortId());
}

TEST_F(InventoryTest, FullShelvesRefuseANewStackAloudButStillTopUpOldOnes) {
    FillShelves();
    EXPECT_EQ(inventory().GetAllInventoryItemList().size(), 10u);
    EXPECT_FALSE(inventory().AddItem(PropItem(RawMaterial::Agate), 1));
    ExpectMessage("仓库已满");
    // The call succeeds although most of the amount is dropped at the stack's limit. INT_MAX on
    // top of a stack that is not empty is also more than an int can hold, so the sum must not
    // wrap.
    EXPECT_TRUE(inventory().AddItem(PropItem(RawMaterial::QingRock), INT_MAX));
    EXPECT_EQ(Held(RawMaterial::QingRock), 99999);

    Build(FacilityType::Warehouse);
    EXPECT_TRUE(inventory().AddItem(PropItem(RawMaterial::Agate), 1));
}

TEST_F(InventoryTest, AScrollThatFindsNoRoomIsRefusedAloudAndFreesItsCopyist) {
    constexpr FacilityType kLibrary = FacilityType::KongfuLibrary;
    Build(kLibrary);
    FillShelves();
    const CharacterItemPtr copyist = Enrol();
    BaseSlot& seat = *managers().facilityMgr()->GetFacilityController(kLibrary).As<SeatedController>()->slots().front();
    seat.SetCharacterItem(copyist);

    // The scroll is finished one second before the game comes back, with the shelves already full.
    // The seat and its copyist must be released although nothing could be delivered.
    game().Background(FacilityMgr::GetDurationForLevel(kLibrary, 1) + 1);
    ExpectMessage("仓库已满");
    EXPECT_TRUE(inventory().GetAllEquipmentForType(PropType::Kungfu).empty());
    EXPECT_TRUE(seat.IsFree());
    EXPECT_TRUE(copyist->IsFreeState());
}

TEST_F(InventoryTest, TokensAreAnnouncedDifferentlyFromMaterials) {
    std::vector<int> heard;
    for (const int id : {33, 34, 49, 71})
        EventSystem::S().Register(id, {this, [&](int key, const Args&) { heard.push_back(key); }});
    Give(RawMaterial::Iron, 1);
    // Emptying the list here keeps the iron's events out of the comparison for the token, which
    // must not raise 33.
    EXPECT_EQ(std::exchange(heard, {}), (std::vector{49, 33}));
    Give(RawMaterial::GoldenToken, 1);
    inventory().RemoveItem(PropItem(RawMaterial::GoldenToken));
    EXPECT_EQ(heard, (std::vector{49, 71, 34, 71, 49}));
    // The listeners write to the local list by reference, so the game is ended while that list
    // still exists.
    game().Quit();
}

TEST_F(InventoryTest, ChangingWeaponsOnFullShelvesNeverLosesTheOldOne) {
    const CharacterItemPtr disciple = Enrol();
    managers().characterMgr()->AddEquipment(disciple->id, CharacterArms(ArmsType::TuLongDao, Step::Nine));
    const ArmsItem precious(ArmsType::TuLongDao, Step::Nine), cheap(ArmsType::ShaZhuDao, Step::One);
    inventory().AddItem(cheap, 2);
    // With two cheap blades, putting one on leaves their stack in its place and no room for the
    // weapon taken off, so the change must be refused as a whole. With one blade left, its place
    // is freed for the old weapon.
    FillShelves();

    Open(UIID::WearableLearningPanel, Args{PropType::Arms, disciple});
    game().Tap("WearableLearningPanel/Cell");
    game().Tap("ArrangeBtn");
    ExpectMessage("仓库已满");
    EXPECT_EQ(Held(cheap), 2);
    EXPECT_TRUE(disciple->GetEquipmentForType(PropType::Arms)->IsHaveItem(precious));

    inventory().RemoveItem(cheap); // The last unit frees its place.
    game().Tap("ArrangeBtn");
    EXPECT_EQ(Held(cheap), 0);
    EXPECT_EQ(Held(precious), 1);
    EXPECT_TRUE(disciple->GetEquipmentForType(PropType::Arms)->IsHaveItem(cheap));
}

TEST_F(InventoryTest, APieceWornAtAClassAsHighAsASaveMayHoldComesOffAtTheLastAndOutlivesARestart) {
    // A save may hold any class for a worn piece, which shows as at the last. Taken off, it is a piece of the last
    // class, which the shelves can hold, and not one that the next start would have to leave out of the save.
    const CharacterItemPtr disciple = Enrol();
    managers().characterMgr()->AddEquipment(disciple->id, CharacterArms(ArmsType::TuLongDao, Step::Nine));
    // The class is written into the worn piece itself, past AddEquipment, as a loaded save could
    // bring it.
    disciple->characeterEquipmentData.CharacterArms.Class = INT_MAX;
    const ArmsItem last(ArmsType::TuLongDao, Step::Nine), cheap(ArmsType::ShaZhuDao, Step::One);
    inventory().AddItem(cheap, 1);

    Open(UIID::WearableLearningPanel, Args{PropType::Arms, disciple});
    game().Tap("WearableLearningPanel/Cell");
    game().Tap("ArrangeBtn");
    EXPECT_EQ(Held(last), 1);
    Restart();
    EXPECT_EQ(Held(last), 1);
}

TEST_F(InventoryTest, HoldingPlusRepeatsAndTheSalePaysForTheCount) {
    Give(RawMaterial::Iron, 8);
    inventory().AddItem(HerbItem(HerbType::HuanHunDan), 6);
    player().SetCoinNum(0);
    Open(UIID::WarehousePanel);
    game().Tap("WarehousePanel/GoodsBtn"); // Herbs come first.
    game().Wait(0.6);

    const Vec2 plus = NodeQuery::ScreenRect(game().Find("IncreaseBtn")).center();
    // The second argument is how long the finger stays down. This hold has to stop at 5, one short
    // of the six held; the longer one after it must stop at 6 and not run past the stock.
    game().TapAt(plus, 1.42);
    game().Expect("SellNumber", "5/6");
    game().TapAt(plus, 2);
    game().Expect("SellNumber", "6/6");
    game().Tap("ReduceBtn");
    game().Tap("SellBtn");
    EXPECT_EQ(Held(HerbItem(HerbType::HuanHunDan)), 1);
    EXPECT_EQ(player().GetCoinNum(), 5 * HerbItem(HerbType::HuanHunDan).Price);
}

TEST_F(InventoryTest, AShelfCountAsLongAsTheShelvesHoldStaysClearOfItsIcon) {
    Build(FacilityType::Warehouse);
    Give(RawMaterial::Iron, 99999);
    Open(UIID::WarehousePanel);
    const Rect icon = NodeQuery::ScreenRect(game().Find("WarehousePanel/Shelf[0]/Icon"));
    Text& count = *game().Find("WarehousePanel/Shelf[0]/Nums").GetComponent<Text>();
    EXPECT_EQ(count.text(), "99999");
    // The letters keep within the count's rectangle, which the size checks of every text see to.
    EXPECT_LE(NodeQuery::ScreenRect(count.node()).max().y, icon.min().y);
}

} // namespace
} // namespace Moxhaven::Game
