/*
 * Drives the facility buildings of a running game by taps and checks what the player sees: scene
 * nodes, panels, button looks and leftover coins. The fixture starts with the Lobby at level 1,
 * and its helpers hand out an exact price, open a facility and press its button. Tests that aren't
 * about paying jump to a level with RaiseFacilityTo instead. Scene and panel changes take game
 * time, so waits stand between an action and many of the checks on it.
 */
#include "base/format.h"
#include "dev/facility_cheats.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/events/event_system.h"
#include "game/facilities/buildings/facility_kinds.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "support/game_test.h"

namespace Moxhaven::Game {
namespace {

using enum FacilityType;

class BuildingsTest : public GameTest {
protected:
    // The base set-up has to come first, since the next lines already use the game. The short wait
    // lets the raised Lobby settle before a test body begins.
    void SetUp() override {
        GameTest::SetUp();
        RaiseFacilityTo(Lobby, 1);
        game().Wait(0.1);
    }

    static FacilityMgr& facilities() { return *managers().facilityMgr(); }
    static bool Shows(FacilityType type, std::string_view part) {
        return IsShown(Format("Facilities/{0}/{1}", type, part));
    }

    /// Leaves the player with just the coins of that step, and adds its materials.
    static void GivePriceOf(FacilityType type, int level) {
        const FacilityLevelInfo& step = *FacilityLevelInfo::Of(type, level);
        // Coins are replaced while materials pile up. Calling this for levels 1, 2 and 3 leaves
        // the coins of level 3 alone but the materials of all three. The level must have a row,
        // because the result of Of is dereferenced unchecked.
        player().SetCoinNum(step.upgradeCoinCost);
        for (const CostItem& cost : step.GetUpgradeResCosts()) {
            managers().inventoryMgr()->AddItem(PropItem(static_cast<RawMaterial>(cost.itemId)), cost.value);
        }
    }

    // Fetches the button before the tap, then fires its click handler directly, so the second
    // press arrives with no game time waited in between, even if the first one has begun to close
    // the panel.
    void DoubleTap(std::string_view path) {
        game().Wait(1);
        Button& button = *game().Find(path).GetComponent<Button>();
        game().Tap(path);
        button.onClick();
    }

    void BuildByTaps(FacilityType type) {
        GivePriceOf(type, 1);
        VisitFacility(game(), Format("{0}", type));
        game().TapWhenReady("ConstructionFacilitiesPanel/AcceptBtn");
        game().Wait(1.5, 0.1);
    }

    void UpgradeByTaps(FacilityType type, int level) {
        GivePriceOf(type, level);
        VisitFacility(game(), Format("{0}", type));
        // Lodges come in runs of four that share a panel, so the remainder picks the row: the type
        // two places after LivableRoomEast1 gives 2 % 4 + 1 = 3, and so does the one six places
        // after it. This relies on the lodge enumerators being consecutive. For other types the
        // number is computed but not used.
        const int room = (static_cast<int>(type) - static_cast<int>(LivableRoomEast1)) % 4 + 1;
        game().TapWhenReady(IsLivableRoom(type) ? Format("Room{0}/UpgradeBtn", room) : "UpgradeBtn");
        game().Wait(1.5, 0.1);
        if (IsShown("CloseBtn")) game().TapWhenReady("CloseBtn");
    }
};

TEST_F(BuildingsTest, EveryFacilityIsBuiltAndRaisedToItsTopByTaps) {
    // Walks the enum by adding 1 and stops before BulletinBoard, so a facility enumerator placed
    // after it would go untested here.
    for (auto type = Lobby; type < BulletinBoard; type = static_cast<FacilityType>(static_cast<int>(type) + 1)) {
        SCOPED_TRACE(Format("{0}", type));
        if (type == Warehouse) facilities().SetFacilityState(Warehouse, FacilityState::ReadyToUnlock);
        // SetUp has already raised the Lobby to level 1, so it has no site to build on.
        if (type != Lobby) BuildByTaps(type);
        for (int level = 1; level <= FacilityMgr::GetFacilityMaxLevel(type); ++level) {
            if (level > 1) UpgradeByTaps(type, level);
            ASSERT_TRUE(Shows(type, Format("Level{0}", level))) << level;
            // GivePriceOf left exactly this step's coins, so zero shows that the full price was
            // taken.
            if (level > 1) EXPECT_EQ(player().GetCoinNum(), 0);
        }
        VisitFacility(game(), Format("{0}", type));
        game().Wait(0.5, 0.1);
        // Lodges are left out because their panel carries an UpgradeBtn in each room's row, and
        // another room may still offer one.
        if (!IsLivableRoom(type)) EXPECT_FALSE(IsShown("UpgradeBtn"));
        game().TapWhenReady("CloseBtn");
    }
    Restart();
    EXPECT_TRUE(Shows(Lobby, "Level8"));
    EXPECT_EQ(player().unlockFoodItemIDs, (std::vector{1, 2, 3, 4}));
    EXPECT_TRUE(Shows(PracticeFieldWest, "Flag"));
    EXPECT_TRUE(Shows(BulletinBoard, "Level1"));
}

TEST_F(BuildingsTest, EveryPriceShowsItsAmountsWholeAtTheSmallestReadableSize) {
    // The amounts are longest when the player has just enough.
    for (const SystemLanguage language : {SystemLanguage::ChineseSimplified, SystemLanguage::English}) {
        I18Mgr::S().SwitchLanguage(language);
        for (auto type = Lobby; type < BulletinBoard; type = static_cast<FacilityType>(static_cast<int>(type) + 1)) {
            // Stops one short of the top level, since the price on show is that of level + 1.
            for (int level = 1; level < FacilityMgr::GetFacilityMaxLevel(type); ++level) {
                SCOPED_TRACE(Format("{0} {1}", type, level));
                RaiseFacilityTo(type, level);
                GivePriceOf(type, level + 1);
                VisitFacility(game(), Format("{0}", type));
                game().Wait(0.5, 0.1);
                const std::vector<Ref<Node>> amounts = NodeQuery::Find("Price/Value");
                // Without this check a panel with no price nodes would pass, as the loop below
                // would have nothing to test.
                EXPECT_FALSE(amounts.empty());
                for (const Ref<Node>& node : amounts) {
                    Text& amount = *node->GetComponent<Text>();
                    EXPECT_GE(amount.fontSize(), 20) << amount.text();
                    // Half a unit of slack absorbs rounding: a box 79.6 wide passes for text that
                    // prefers 80, one 79.4 wide fails.
                    EXPECT_GE(amount.uiRect().size().x + 0.5f, amount.preferredWidth()) << amount.text();
                }
                game().TapWhenReady("CloseBtn");
            }
        }
    }
}

TEST_F(BuildingsTest, TheGreatHallListsWhatItsNextLevelOpensAndAtTheTopSaysPlainlyThatNothingIs) {
    for (const auto& [level, opens] : {std::pair{5, "· " + Tr("灵芝与黑熊")}, {8, Tr("无")}}) {
        SCOPED_TRACE(level);
        RaiseFacilityTo(Lobby, level);
        VisitFacility(game(), "Lobby");
        game().Wait(0.5, 0.1);
        const std::string shown = game().Find("LobbyPanel/UnlockContentValue").GetComponent<Text>()->text();
        // Compares the first line only. When the text has no line break, find returns npos and
        // substr yields the whole string.
        EXPECT_EQ(shown.substr(0, shown.find('\n')), opens);
        game().TapWhenReady("CloseBtn");
    }
}

TEST_F(BuildingsTest, SitesOpenWithTheLobbyAndWithTheBuildingBefore) {
    EXPECT_TRUE(Shows(Kitchen, "Site"));
    EXPECT_TRUE(Shows(KongfuLibrary, "Locked"));
    RaiseFacilityTo(Lobby, 2);
    EXPECT_TRUE(Shows(KongfuLibrary, "Site"));
    EXPECT_TRUE(Shows(Warehouse, "Locked"));
    EXPECT_TRUE(Shows(PracticeFieldWest, "Locked"));
    // The Lobby stays at level 2 here, so the change from Locked to Site comes from the eastern
    // field being built.
    RaiseFacilityTo(PracticeFieldEast, 1);
    EXPECT_TRUE(Shows(PracticeFieldWest, "Site"));

    RaiseFacilityTo(Warehouse, 1);
    // Asking for ReadyToUnlock on a building that already stands must not take it back to a site.
    facilities().SetFacilityState(Warehouse, FacilityState::ReadyToUnlock);
    EXPECT_EQ(facilities().GetFacilityState(Warehouse), FacilityState::Unlocked);
}

TEST_F(BuildingsTest, AFacilityWithoutLevelsIsLoggedEvenWhileTheBuildingBeforeIsMissing) {
    // Names PracticeFieldEast, which is not built in this test, as the building before. The log
    // entry is still expected, so the level lookup must not be skipped when that building is
    // missing.
    const FacilityConfigInfo withoutLevels{BulletinBoard, "", "", PracticeFieldEast};
    EXPECT_FALSE(FacilityMgr::IsUnlockPreconditionSatisfied(withoutLevels));
    EXPECT_TRUE(WasLogged("there is no row for level 1"));
}

TEST_F(BuildingsTest, ADoubleTapPaysOnceAndAShortPursePaysNothing) {
    RaiseFacilityTo(Lobby, 8);
    GivePriceOf(PracticeFieldEast, 1);
    // Overrides the coins just given but keeps the materials, so coins are the one thing lacking.
    player().SetCoinNum(1);
    VisitFacility(game(), "PracticeFieldEast");
    game().TapWhenReady("AcceptBtn");
    EXPECT_FALSE(FacilityMgr::IsFacilityUnlocked(PracticeFieldEast));

    // Materials for level 3 are included so that a second press on the upgrade could be paid for.
    // If it got through, the coins would drop by a third price and the sum below would not match.
    for (const int level : {1, 2, 3}) GivePriceOf(PracticeFieldEast, level);
    player().SetCoinNum(100000);
    // The panel is still open from the refused tap, so no new visit is needed.
    DoubleTap("AcceptBtn");
    VisitFacility(game(), "PracticeFieldEast");
    DoubleTap("UpgradeBtn");
    EXPECT_EQ(player().GetCoinNum(), 100000 - FacilityLevelInfo::Of(PracticeFieldEast, 1)->upgradeCoinCost -
                                         FacilityLevelInfo::Of(PracticeFieldEast, 2)->upgradeCoinCost);
}

TEST_F(BuildingsTest, APriceOutOfReachDimsItsButtonAndATapSaysWhatIsLacking) {
    RaiseFacilityTo(Lobby, 8);
    RaiseFacilityTo(PracticeFieldWest, 1);
    RaiseFacilityTo(PatrolRoom, 1);
    RaiseFacilityTo(LivableRoomWest1, 1);
    // A site to build, a facility to raise, one that costs only coins, and a lodge.
    const std::tuple<FacilityType, int, std::string_view, std::string> cases[]{
        {PracticeFieldEast, 1, "ConstructionFacilitiesPanel/AcceptBtn", Tr("Common_Popup_Coin")},
        {PracticeFieldWest, 2, "PracticeFieldPanel/UpgradeBtn", Tr("Common_Popup_Coin")},
        {PatrolRoom, 2, "PatrolRoomPanel/UpgradeBtn", "您的金钱不够"},
        {LivableRoomWest1, 2, "LivableRoomPanel/Room1/UpgradeBtn", Tr("Common_Popup_Coin")}};
    for (const auto& [type, level, button, lack] : cases) {
        SCOPED_TRACE(button);
        // Opens the panel, reads the button's look, taps it, and leaves the panel.
        const auto tapWithCoins = [&](int coins) {
            player().SetCoinNum(coins);
            VisitFacility(game(), Format("{0}", type));
            game().Wait(1);
            // Read before the tap, because a successful purchase changes the panel.
            const bool live = LooksLive(button);
            game().TapWhenReady(button);
            game().Wait(0.1);
            return live;
        };
        const auto leave = [&] {
            game().Wait(3);
            if (IsShown("CloseBtn")) game().TapWhenReady("CloseBtn");
            game().Wait(1);
        };
        // Materials are given once for both attempts. The refused tap must therefore leave them
        // untouched, or the second attempt could not succeed.
        GivePriceOf(type, level);
        EXPECT_FALSE(tapWithCoins(1));
        game().Expect("FloatMessagePanel", lack);
        EXPECT_EQ(player().GetCoinNum(), 1);
        leave();

        EXPECT_TRUE(tapWithCoins(FacilityLevelInfo::Of(type, level)->upgradeCoinCost));
        EXPECT_EQ(player().GetCoinNum(), 0);
        leave();
    }
}

// The second upgrade starts 0.5 into the first one's smoke. The first check falls 1.2 after the
// first start and 0.7 after the second: one hammer, and level 2 not revealed. At 1.2 after the
// second start the smoke is gone and level 3 stands.
TEST_F(BuildingsTest, ASecondUpgradeTakesOverTheSmokeOfTheFirst) {
    RaiseFacilityTo(PatrolRoom, 2);
    game().Wait(0.5);
    RaiseFacilityTo(PatrolRoom, 3);
    game().Wait(0.7);
    EXPECT_EQ(NodeQuery::Find("BuildSmokeHammer").size(), 1);
    EXPECT_FALSE(Shows(PatrolRoom, "Level2"));
    game().Wait(0.5);
    EXPECT_FALSE(IsShown("BuildSmokeHammer"));
    EXPECT_TRUE(Shows(PatrolRoom, "Level3"));
}

TEST_F(BuildingsTest, TheTipMarkShowsWhatIsAffordableAndYieldsToAWorkBubble) {
    player().SetCoinNum(0);
    EventSystem::S().Send(EventID::OnRawMaterialChangeEvent);
    EXPECT_FALSE(Shows(Kitchen, "tips"));
    GivePriceOf(Kitchen, 1);
    // No event is sent by hand after GivePriceOf, so the mark has to follow the change in coins
    // and materials by itself.
    EXPECT_TRUE(Shows(Kitchen, "tips"));
    EventSystem::S().Send(EventID::OnSendWorkingBubbleFacility, Kitchen, true);
    EXPECT_FALSE(Shows(Kitchen, "tips"));
    EventSystem::S().Send(EventID::OnSendWorkingBubbleFacility, Kitchen, false);
    // Nothing was bought meanwhile, so the mark must return once the bubble ends.
    EXPECT_TRUE(Shows(Kitchen, "tips"));
}

TEST_F(BuildingsTest, TheLodgesOfASideListInOrderAndBuildWhatIsWithinReach) {
    RaiseFacilityTo(Lobby, 6);
    RaiseFacilityTo(LivableRoomWest1, 1);
    GivePriceOf(LivableRoomWest3, 1);
    VisitFacility(game(), "LivableRoomWest1");
    game().Wait(0.6);
    for (const auto& [row, name] : {std::pair{"Room1", "西厢一舍"}, {"Room2", "西厢二舍"}, {"Room4", "西厢四舍"}})
        game().Expect(Format("LivableRoomPanel/{0}", row), name);
    EXPECT_TRUE(IsShown("LivableRoomPanel/Room4/LivableRoomImgLock")) << "it needs a higher lobby";
    EXPECT_FALSE(game().Find("LivableRoomPanel/Room4/UpgradeBtn").GetComponent<Button>()->interactable());
    EXPECT_FALSE(IsShown("LivableRoomPanel/Room3/LivableRoomImgLock"));

    // The room before it is not built, which the list does not ask.
    game().TapWhenReady("LivableRoomPanel/Room3/UpgradeBtn");
    game().Wait(1.5, 0.1);
    EXPECT_TRUE(FacilityMgr::IsFacilityUnlocked(LivableRoomWest3));
    EXPECT_EQ(player().GetCoinNum(), 0);
    EXPECT_FALSE(IsShown("LivableRoomPanel"));
    EXPECT_TRUE(Shows(LivableRoomWest3, "Level1"));
}

TEST_F(BuildingsTest, ALongPressOpensNothing) {
    game().TapAt(NodeQuery::ScreenRect(game().Find("Facilities/Lobby")).center(), 0.4);
    // Gives a panel time to appear, so that the check below doesn't pass merely by looking too
    // early.
    game().Wait(0.5);
    EXPECT_FALSE(IsShown("LobbyPanel"));
}

} // namespace
} // namespace Moxhaven::Game
