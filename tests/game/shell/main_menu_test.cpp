/*
 * Plays the running game and checks what the main menu, and the panels and signs around it, show
 * the player. A test changes the game's state through its managers, its events or a tap, gives
 * game time to pass with Wait, then looks nodes up by name or path and compares their text,
 * picture or look. The waits matter, since the checks read what is on screen at that moment.
 * Several expected figures lean on the start of a new game: 500 coins, and 20 of material 1001.
 */
#include "dev/facility_cheats.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/widgets.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/visitors/visitor_system.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/model/ui_id.h"
#include "game/shell/save/game_data_handler.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/quarters_tables.h"
#include "game/tables/workshop_tables.h"
#include "support/fit_ways.h"
#include "support/game_test.h"

using namespace Moxhaven::Game;

namespace {

class MainMenuTest : public GameTest {
protected:
    static int Stock(RawMaterial id) { return managers().inventoryMgr()->GetCurrentCountByItemType(id); }

    /// As a battle does.
    void RebuildTheMenu() {
        // The old menu must be gone before a new one is opened, or the later checks could read the
        // old one. A failed ASSERT leaves only this helper, and the calling test goes on.
        EventSystem::S().Send(EventID::OnCloseParentPanel);
        game().Wait(0.1);
        ASSERT_FALSE(IsShown("MainMenuPanel"));
        UIMgr::S().OpenPanel(UIID::MainMenuPanel);
        game().Wait(0.5);
    }
};

TEST_F(MainMenuTest, TheFirstGiftComesOnceForEachSave) {
    const int stone = Stock(RawMaterial::QingRock);
    EXPECT_EQ(stone, 20);
    // An unchanged count shows that the gift was neither lost with the sudden end nor given a
    // second time.
    RestartWithoutQuitting();
    EXPECT_EQ(Stock(RawMaterial::QingRock), stone);

    // Quit comes before the removal, so that nothing written on the way out can bring the file
    // back. The restart then finds no save, and the gift has to come again.
    game().Quit();
    std::filesystem::remove(GameDataMgr::S().gameDataHandler().s_path());
    Restart();
    EXPECT_EQ(Stock(RawMaterial::QingRock), stone);
}

TEST_F(MainMenuTest, ARebuiltMenuShowsTheNameTheBedsAndTheVisitorsWhoAreThere) {
    EXPECT_FALSE(IsShown("NamePlate") || IsShown("VisitorBtn1"));
    clan().SetClanName("青云门");
    managers().facilityMgr()->SetFacilityState(FacilityType::LivableRoomEast1, FacilityState::Unlocked);
    VisitorSystem::S().CreateVisitor();
    VisitorSystem::S().CreateVisitor();
    game().Wait(1);
    RebuildTheMenu();
    game().Expect("NamePlate", "青云门");
    game().Expect("WareHouseNumber", Concat("0/", TDFacilityLivableRoomTable::GetCapability(2, 1)));

    // The menu hears of a departure half a second late.
    VisitorSystem::S().CurrentVisitor.pop_back();
    // One visitor is left but the second button still stands, so this tap asks for somebody who
    // has gone.
    game().Tap("VisitorBtn2");
    EventSystem::S().Send(EventID::OnCheckVisitorBtn, 2);
    // Shorter than the half second above, so the button has to go without waiting for the late
    // notice.
    game().Wait(0.2);
    EXPECT_FALSE(IsShown("VisitorPanel") || IsShown("VisitorBtn2"));
    EXPECT_TRUE(IsShown("VisitorBtn1"));
}

TEST_F(MainMenuTest, TheLongestNameTheFieldTakesCanBeReadOnThePlate) {
    // Eight characters are too wide for one line of the plate at a size that can be read.
    clan().SetClanName("天下第一无敌大门");
    game().Wait(0.5);
    // The faults come back as text, so a failure prints what is wrong with the plate.
    EXPECT_EQ(Moxhaven::FaultsNaming({"天下第一无敌大门"}, "the name plate"), "");
}

TEST_F(MainMenuTest, APriceIsRefusedForItsFirstShortfallOnly) {
    // Each case mends one shortfall of the case before, which shows the order of the checks: hall
    // level, materials, coins. With 20 of material 1001 and 500 coins in hand, 21 and 501 are each
    // one too many, while exactly 20 and 500 are enough.
    const std::pair<FacilityLevelInfo, const char*> cases[] = {{{2, 501, 9, "1001|21"}, "讲武堂等级不足"},
                                                               {{2, 501, 0, "1001|21"}, "材料不足"},
                                                               {{2, 501, 0, "1001|20"}, "铜钱不足"},
                                                               {{2, 500, 0, "1001|20"}, ""}};
    for (const auto& [price, message] : cases) {
        EXPECT_EQ(CommonUIMethod::CheackIsBuild(&price, price.GetUpgradeResCosts(), true), *message == 0);
        game().Wait(0.5);
        if (*message) game().Expect("FloatMessagePanel", message);
        // Gives the message time to go, so that the next case is not matched against it.
        game().Wait(4);
    }
}

TEST_F(MainMenuTest, ThePlotsSignsAreInTheGamesLanguageFromTheStartAndAfterASwitch) {
    // Looks the node up anew at each call, because Restart builds the sect again.
    const auto sign = [this] {
        return game().Find("Facilities/KongfuLibrary/Locked").GetComponent<SpriteRenderer>()->sprite;
    };
    EXPECT_EQ(sign(), Assets::Find<Sprite>("KongfuLibraryLocked"));
    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    EXPECT_EQ(sign(), Assets::Find<Sprite>("KongfuLibraryLocked@en"));
    // As in a new process, where the sect is built at boot, before the language is known.
    Assets::SetLanguage("");
    // The choice of English has to outlast the restart and reach signs that were built before it
    // was known.
    Restart();
    EXPECT_EQ(sign(), Assets::Find<Sprite>("KongfuLibraryLocked@en"));
    I18Mgr::S().SwitchLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(sign(), Assets::Find<Sprite>("KongfuLibraryLocked"));
}

TEST_F(MainMenuTest, EveryPlotAndSiteHasItsOwnSignInEnglish) {
    // Keys each picture by plot and state, such as "KongfuLibrary/Locked", and skips a state that
    // a plot lacks. The sprite pointers serve only to tell pictures apart.
    const auto pictures = [this] {
        std::map<std::string, const Sprite*> shown;
        for (const auto& facility : game().Find("Sect/Facilities").children())
            for (const char* state : {"Locked", "Site"})
                if (const Ref<Node> picture = facility->FindByName(state))
                    shown[facility->name() + "/" + state] = picture->GetComponent<SpriteRenderer>()->sprite.get();
        return shown;
    };
    const auto inChinese = pictures();
    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    const auto inEnglish = pictures();
    // Without this, a search that found no signs would let the loop below pass with nothing
    // compared.
    ASSERT_GT(inEnglish.size(), 20);
    for (const auto& [plot, sprite] : inEnglish) EXPECT_NE(sprite, inChinese.at(plot)) << plot;
}

TEST_F(MainMenuTest, TextsAndWordedPicturesFollowASwitchOfLanguage) {
    // A variant goes by the name of the picture it stands for.
    const auto title = [this] {
        // Gives a panel just opened, or a language just switched, time to show.
        game().Wait(1);
        return game().Find("ConstructionFacilitiesPanel/Plaque/Title").GetComponent<Image>()->sprite();
    };
    // 12345 shows the two ways of shortening: 1.2 ten-thousands in Chinese, 12.3 thousands in
    // English.
    player().SetCoinNum(12345);
    UIMgr::S().OpenPanel(UIID::ConstructionFacilitiesPanel, Args{FacilityType::Kitchen, 0});
    EXPECT_EQ(title(), Assets::Find<Sprite>("kitchen_title"));
    game().Expect("MainMenuPanel/CoinValue", "1.2万");

    // The panel stays open here, so the switch has to reach pictures already on screen.
    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    EXPECT_EQ(title(), Assets::Find<Sprite>("kitchen_title@en"));
    game().Expect("MainMenuPanel", "Disciples");
    game().Expect("MainMenuPanel/CoinValue", "12.3K");

    // A panel built again after the switch, from a layout read before it.
    UIMgr::S().ClosePanelAsUIID(UIID::ConstructionFacilitiesPanel);
    game().Wait(1);
    UIMgr::S().OpenPanel(UIID::ConstructionFacilitiesPanel, Args{FacilityType::Warehouse, 0});
    EXPECT_EQ(title(), Assets::Find<Sprite>("WareHouse_title@en"));

    I18Mgr::S().SwitchLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(title(), Assets::Find<Sprite>("WareHouse_title"));
    game().Expect("MainMenuPanel", "弟子");
}

TEST_F(MainMenuTest, AButtonThatCannotActNowLooksSpentAndATapSaysWhy) {
    const auto tapSays = [&](const char* button, const char* message) {
        game().Tap(button);
        game().Wait(0.1);
        game().Expect("FloatMessagePanel", message);
        // Lets this message go before the next button is tapped.
        game().Wait(3);
    };
    // With no kitchen the larder holds nothing, so it is full.
    EXPECT_FALSE(LooksLive("MainMenuPanel/CreateBaoziBtn"));
    tapSays("MainMenuPanel/CreateBaoziBtn", "当前食物已经满了哦。");
    EXPECT_FALSE(LooksLive("MainMenuPanel/VoldemortTowerBtn"));
    tapSays("MainMenuPanel/VoldemortTowerBtn", "暂未开放，敬请期待");
    EXPECT_FALSE(LooksLive("MainMenuPanel/ChallengeBtn"));
    tapSays("MainMenuPanel/ChallengeBtn", "讲武堂2级后可解锁");

    RaiseFacilityTo(FacilityType::Lobby, 2);
    game().Wait(0.1);
    EXPECT_TRUE(LooksLive("MainMenuPanel/ChallengeBtn"));
    RaiseFacilityTo(FacilityType::Kitchen, 1);
    // Makes room for at least one more food, whatever the larder held.
    player().ReduceFoodNum(1);
    game().Wait(0.1);
    EXPECT_TRUE(LooksLive("MainMenuPanel/CreateBaoziBtn"));
    // A level 1 kitchen's whole limit fills the larder from any starting amount, so the button
    // looks spent again.
    player().AddFoodNum(TDFacilityKitchenTable::GetFoodMaxLimit(1));
    game().Wait(0.1);
    EXPECT_FALSE(LooksLive("MainMenuPanel/CreateBaoziBtn"));
}

TEST_F(MainMenuTest, CostRowsShowMaterialsThenCoins) {
    std::vector<Ref<Text>> texts;
    std::vector<Ref<Image>> icons;
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> row = Node::Create("Row");
        icons.push_back(Node::Create("Icon", row)->AddComponent<Image>());
        texts.push_back(Node::Create("Value", row)->AddComponent<Text>());
    }
    // The cases share one set of rows, so their order counts. Having 20 where 30 are wanted gives
    // "20/30! ", the mark standing for any colour but black. The third case names three materials
    // for two material rows and expects the second case's rows untouched: rewritten, the first
    // would read 20/1. An empty list hides even the coins.
    const std::pair<const char*, const char*> cases[] = {{"1001|30;1002|5", "20/30! 5/5 500/1.2万! "},
                                                         {"1001|20", "20/20 500/1.2万! "},
                                                         {"1001|1;1002|1;1003|1", "20/20 500/1.2万! "},
                                                         {"", ""}};
    for (const auto& [materials, expected] : cases) {
        const FacilityLevelInfo price(2, 12000, 1, materials);
        CommonUIMethod::RefreshUpgradeResInfo(price.GetUpgradeResCosts(), texts[0], icons[0], texts[1], icons[1],
                                              texts[2], icons[2], &price, UIMgr::S().FindPanel(UIID::MainMenuPanel));
        std::string shown;
        for (Text* text : texts) {
            // Hidden rows are left out, so the string checks which rows show as well as their
            // order.
            if (text->node().activeInHierarchy())
                shown += text->text() + (text->color() == Color::Black() ? " " : "! ");
        }
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
