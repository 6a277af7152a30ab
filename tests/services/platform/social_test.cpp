/*
 * Tests the services around the game: rating, sharing, promotion, notifications, login and
 * leaderboards. They are mostly singletons, so a test drives one, lets frames or clock time pass,
 * and reads the effect from what the fixture records: opened addresses, bridge calls and log
 * lines. `StartSdks` comes first where a service depends on the SDKs, and a channel is chosen
 * before it.
 */
#include "base/files.h"
#include "engine/ui/widgets.h"
#include "framework/data/files/file_path.h"
#include "framework/data/tables/social_adapter_table.h"
#include "framework/runtime/events/engine_event_id.h"
#include "services/platform/login/platform_login_mgr.h"
#include "services/platform/platform_test.h"
#include "services/platform/promotion/cross_extension.h"
#include "services/platform/push/notification_mgr.h"
#include "services/platform/social/rate_mgr.h"
#include "services/platform/social/social_mgr.h"
#include "services/platform/social/store_links.h"
#include "support/table_text.h"

using namespace Brask;
using testing::ElementsAre;
using Social = PlatformTest;

constexpr const char* kOwnStorePage = "market://details?id=org.moxhaven.game";

TEST_F(Social, TheRateGateCountsOnlyFocusedPlayAndClosesForGoodAtTheStore) {
    StartSdks();
    SocialMgr& social = SocialMgr::S();
    // The clock moves before the event is sent, so the seconds belong to the state that the event
    // ends. The game starts out focused.
    const auto pass = [](double seconds, bool thenFocused) {
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, thenFocused);
    };
    // 1201 seconds in focus, then 5000 away that must not count: the gate is still shut. One more
    // focused second makes 1202 and opens it.
    pass(1201, false);
    pass(5000, true);
    EXPECT_FALSE(social.NeedShowRatePanel());
    pass(1, false);
    EXPECT_TRUE(social.NeedShowRatePanel());
    social.RecordOpenRatePanel();
    EXPECT_FALSE(social.NeedShowRatePanel());
    social.OpenMarketRatePage();
    // Time alone would be ample by now; the visit to the store keeps the gate shut.
    pass(9000, false);
    EXPECT_FALSE(social.NeedShowRatePanel());
}

TEST_F(Social, OnlyWebAndStoreAddressesAreOpened) {
    StartSdks();
    for (const char* url : {"file:///etc/passwd", "mailto:a@b", "/bin/sh", "https://example.org"}) OpenWebOrStore(url);
    SocialMgr::S().OpenMarketDownloadPage("a.b&c=é");
    // The package name is percent-encoded, with é as its two UTF-8 bytes. Left as it is, `&c=`
    // would start a second query parameter.
    EXPECT_THAT(m_OpenedUrls, ElementsAre("https://example.org", "market://details?id=a.b%26c%3D%C3%A9"));
}

TEST_F(Social, SharesThroughTheChooserAndPicksTextsFromTheTable) {
    StartSdks();
    SocialMgr::S().ShareTextWithURL("title", "look", "here");
    EXPECT_THAT(TakeCalls("putExtra"), ElementsAre("putExtra(android.intent.extra.SUBJECT, title)",
                                                   "putExtra(android.intent.extra.TEXT, look\nhere)"));
    EXPECT_EQ(SocialMgr::S().GetShareTime(), 1);

    // "Hi" has a count that is no number, yet its text 0 is found. "Bad" promises one text and has
    // none, and "None" has no rows: both give no value instead of throwing.
    TDSocialAdapterTable::Parse(TableText("Id Param1", {"Hi_Count many", "Hi_0 hello", "Bad_Count 1"}));
    EXPECT_EQ(SocialMgr::S().GetRandomLanguageConfig("Hi"), "hello");
    EXPECT_EQ(SocialMgr::S().GetRandomLanguageConfig("Bad"), std::nullopt);
    EXPECT_EQ(SocialMgr::S().GetRandomLanguageConfig("None"), std::nullopt);
}

TEST_F(Social, OneTapOnAStarIsOneRatingFourLeadToTheStoreAndClosingRatesNothing) {
    Device::SetChannel("xiaomi");
    StartSdks();
    UIDataTable::AddPanelData(EngineUI::RatePanel, {}, "RatePanel");
    EXPECT_THROW(RateMgr::S().RequestReviewCount(0), std::invalid_argument);
    // With a count of 2 the first request is refused and the second opens the panel. The second
    // round sees the same, so the count starts again after a panel was shown.
    for (const char* star : {"Star3", "Star4"}) {
        EXPECT_FALSE(RateMgr::S().RequestReviewCount(2));
        EXPECT_TRUE(RateMgr::S().RequestReviewCount(2));
        RunSeconds(1);
        Tap(star);
        RunSeconds(1);
        EXPECT_FALSE(UIMgr::S().FindPanel(EngineUI::RatePanel));
    }
    // A count of 1 opens the panel at once. Closing it must add neither a rating event nor a store
    // page to those of the two rounds before.
    RateMgr::S().RequestReviewCount(1);
    RunSeconds(1);
    Tap("CloseBtn");
    RunSeconds(1);
    EXPECT_FALSE(UIMgr::S().FindPanel(EngineUI::RatePanel));
    // The event carries the star's index from 0: Star3 is 2 and Star4 is 3.
    EXPECT_THAT(TakeCalls("trackEvent(RateStar"), ElementsAre("trackEvent(RateStar, 2)", "trackEvent(RateStar, 3)"));
    EXPECT_THAT(m_OpenedUrls, ElementsAre(kOwnStorePage));
}

TEST_F(Social, TheGamesRatePanelOpensTheStoreForFiveStarsUnlessItHasGone) {
    StartSdks();
    AddPanel(EngineUI::RatePanel, "Stars", R"(<Panel script="Moxhaven::Game::RatePanel"><Row>
        <Text bind="m_TitleText m_DescribeLabel"/>
        <Repeat n="1 2 3 4 5"><CheckBox name="Star{n}" bind="m_StarToggles"/></Repeat></Row></Panel>)");
    // Both rounds tap five stars, but in the first the panel is closed before the store opens. A
    // single address after both shows that the closed panel no longer acts.
    for (const bool isClosedEarly : {true, false}) {
        UIMgr::S().OpenPanel(EngineUI::RatePanel);
        RunSeconds(1);
        Tap("Star5");
        if (isClosedEarly) UIMgr::S().ClosePanelAsUIID(EngineUI::RatePanel);
        RunSeconds(1);
    }
    EXPECT_FALSE(UIMgr::S().FindPanel(EngineUI::RatePanel));
    EXPECT_THAT(m_OpenedUrls, ElementsAre(kOwnStorePage));
}

TEST_F(Social, ThePromotionListShowsEachAppAndLeadsToItsStorePage) {
    StartSdks();
    TDAppConfigTable::Parse(TableText("Id Value", {"org.other Android"}));
    // The inactive item is the blueprint that the list copies for its rows, so a tap on Get
    // reaches a copy.
    AddPanel(SDKUI::CrossExtensionPanel, "Apps", R"(<Panel script="CrossExtensionPanel">
        <ScrollView script="USimpleListView" bind="m_ListView" size="400">
        <UListItemView bind="itemBlueprint" script="CrossExtensionView" size="400 100" active="false">
        <Button name="Get" bind="m_DownloadButton" style="small"/></UListItemView></ScrollView></Panel>)");
    UIMgr::S().OpenPanel(SDKUI::CrossExtensionPanel);
    RunSeconds(1);
    TDAppConfigTable::Parse(TableText("Id Value", {"org.newer Android"})); // A download has come in.
    TDAppConfigTable::GetConfigHandlerList();
    Tap("Get");
    // The table now names another app, but the row must lead to the one it shows.
    EXPECT_THAT(m_OpenedUrls, ElementsAre("market://details?id=org.other"));
}

TEST_F(Social, ANotificationWhoseHourHasPassedIsDueTomorrow) {
    // The expected delays fit a clock at exactly 10:00: nine o'clock is 23 hours away, eleven is
    // one, and ten itself is due now, not tomorrow.
    for (const auto& [hour, hoursAway] : {std::pair{9, 23}, {10, 0}, {11, 1}}) {
        NotificationMgr::S().SendNotification("title", "text", hour, false, 0);
        EXPECT_EQ(NotificationMgr::S().lastPrepared()->delay, TimeSpan::FromHours(hoursAway));
    }
}

TEST_F(Social, TheLoginStepShowsTheLogoAndThenStaysUntilSignedIn) {
    // A picture 8 wide, so that the width found below proves the logo came from this file.
    Files::WriteSafely(FilePath::persistentDataPath4Res() + "/platform_logo.png", Bitmap(8, 4).EncodePng());
    int finished = 0;
    PlatformLoginMgr::S().InitPlatformLogin([&] { ++finished; });
    // The logo stays for about a second: still there after 0.9, gone after 1.1. Its end alone must
    // not finish the step.
    RunSeconds(0.9);
    EXPECT_EQ(Scene::Find("PlatformPanel/Logo")->GetComponent<Image>()->sprite()->texture->width(), 8);
    EXPECT_FALSE(Scene::Find("LoginPanel"));
    RunSeconds(0.2);
    EXPECT_FALSE(Scene::Find("PlatformPanel"));
    EXPECT_EQ(finished, 0);

    Tap("LoginBtn");
    RunFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Scene::Find("LoginPanel"));
}

TEST_F(Social, SomeChannelsHaveNoLoginStep) {
    Device::SetChannel("xiaomi");
    int finished = 0;
    PlatformLoginMgr::S().InitPlatformLogin([&] { ++finished; });
    // No frame has run, so the callback came from within the call itself.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Preferences::GetInt("channel_exit_key"), 1);
}

TEST_F(Social, LeaderboardsWaitForThePlayerToBeAuthenticated) {
    TDSocialAdapterTable::Parse(TableText("Id Param1", {"Fame board.fame"}));
    IOSSocialAdapter adapter;
    ASSERT_TRUE(adapter.InitWithConfig(SDKConfig::S(), nullptr));
    // Sent before the player is authenticated. It is dropped, not kept for later: the calls below
    // hold score 2 and no score 1.
    adapter.ReportScore("Fame", 1);
    RunFrames(2);
    // An empty or unknown name reports nothing; "Fame" goes out under the id that the table gives
    // it.
    for (const char* leaderboard : {"", "Unknown", "Fame"}) adapter.ReportScore(leaderboard, 2);
    adapter.ReportAchievementsUI("First", 0.5);
    RunFrames(2);
    EXPECT_THAT(TakeCalls("GameCenter.report"), ElementsAre(testing::StartsWith("reportScore(2, board.fame"),
                                                            testing::StartsWith("reportProgress(First, 0.5")));
    EXPECT_TRUE(WasLogged("[GameCenter]OnReportScoreEvent:True"));
    EXPECT_TRUE(Plugin::RateHandler_iOS().IsInSandbox());
}
