#include "services/platform/analytics/adapters/stats_adapters.h"
#include "services/platform/analytics/conversion_action.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/analytics/libra_ab_mgr.h"
#include "services/platform/platform_test.h"
#include "services/platform/startup/sdk_event_id.h"
#include "support/test_server.h"

using namespace Brask;
using testing::ElementsAre, testing::HasSubstr;

namespace {

class Analytics : public PlatformTest {
protected:
    static DataAnalysisMgr& hub() { return DataAnalysisMgr::S(); }
    static DataAnalysisConfig& config() { return SDKConfig::S().dataAnalysisConfig; }

    /// What the adapter that filters nothing has been given.
    std::vector<std::string> TakeEvents(std::string_view start = "") {
        return TakeCalls(Concat("AppStats.trackEvent(", start));
    }
    static void RunMinutes(int minutes) {
        for (int i = 0; i < minutes * 61 * 10; ++i) Scene::Step(0.1);
    }
};

TEST_F(Analytics, CountsTheInstallTheMinutesAndTheReturnOnceEachOverSeveralRuns) {
    hub().CustomEvent("too early");
    StartSdks();
    RunMinutes(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("trackEvent(w_first_install)", "trackEvent(w_app_start)",
                                          "trackEvent(InitAfterPermission, init_0)", "trackEvent(day0_remain, 7)",
                                          "trackEvent(life_time_minute_1)", "trackEvent(life_time_minute_2)"));

    RestartAt({2026, 3, 3, 0, 30});
    StartSdks();
    RunMinutes(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("trackEvent(w_app_start)", "trackEvent(InitAfterPermission, init_1)",
                                          "trackEvent(Day1 Retention, 7)", "trackEvent(day1_retention, 7)",
                                          "trackEvent(day1_remain, 7)", "trackEvent(life_time_minute_3)"));

    RestartAt({2026, 5, 1});
    StartSdks();
    RunMinutes(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("trackEvent(w_app_start)", "trackEvent(InitAfterPermission, init_30)"));
}

TEST_F(Analytics, AnUnreadableInstallDateIsRebuiltFromTheStampOrElseIsToday) {
    hub().Init();
    for (const int expectedDays : {5, 0}) {
        Preferences::SetString("key_install1027", "Montag, 2. März");
        RestartAt({2026, 3, 7, 9});
        hub().Init();
        EXPECT_EQ(hub().installDays(), expectedDays);
        Preferences::SetString(DataAnalysisDefine::FIRST_INSTALL_TIMESTAMP, "soon");
    }
    EXPECT_NO_THROW(hub().CheckRetention());
}

TEST_F(Analytics, TheLoginsOfTheFirstDaysAreReportedAfterThem) {
    for (const int day : {2, 3, 8, 9}) {
        RestartAt({2026, 3, day});
        StartSdks();
        hub().CustomEventExtension();
    }
    EXPECT_THAT(TakeEvents("Login_Count"), ElementsAre("trackEvent(Login_Count_InDay5, 2)"));
}

TEST_F(Analytics, AMixedPanelIsReportedOnceAndEveryTime) {
    StartSdks();
    TakeCalls();
    for (int i = 0; i < 2; ++i) hub().LogPanelOpen("Shop", PanelEventLogType::Mix);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("trackEvent(w_page_view, label, {page=Shop})", "trackEvent(SinglePanelEvent, Shop_open)",
                            "trackEvent(PanelEvent, Shop_open)", "trackEvent(w_page_view, label, {page=Shop})",
                            "trackEvent(PanelEvent, Shop_open)"));
}

TEST_F(Analytics, EachAdapterFiltersAndShapesEventsInItsOwnWay) {
    config().embedsdkConfig.enableAttribution = false;
    StartSdks();
    RunFrames(2);
    EXPECT_EQ(Preferences::GetString("AppsFlyerAttr"), "organic");
    TakeCalls();

    hub().CustomValueEvent("w_ad_imp", 0.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("sendEvent(w_ad_imp, {attr_revenue=0.5})", "trackEvent(w_ad_imp, , {}, 0.5)"));

    hub().AddWhiteListEvent("GASdk", {"sale"});
    ValueMap values{{"item", "bun"}};
    hub().CustomValueEvent("sale", 2, "shop", &values);
    EXPECT_THAT(TakeCalls(), ElementsAre("trackEvent(sale, shop, {item=bun}, 2)",
                                         "onEventObject(activity, sale, {item=bun, __ct__=2})",
                                         "reportCustomEvent(app, sale, {revenue=2, label=shop, item=bun, __ct__=2})"));
}

TEST_F(Analytics, AttributionStopsAfterTheDayThatTheServerNames) {
    TestServer server;
    server.Serve("/v1/kv/moxhaven/all/data_analysis_params",
                 R"({"success":true,"data":{"v":"{\"attributionEvtExpireDay\":\"7\"}"}})");
    hub().Init();
    RestartAt({2026, 3, 10});
    SDKConfig::S().remoteConfUrl = server.Url();
    config().embedsdkConfig.enableAttribution = false;
    EventSystem::S().Register(SDKEventID::OnDataAnalysisRemoteConfFetched, [] { Console::Info("fetched"); });
    StartSdks();
    ASSERT_TRUE(RunUntilLogged("fetched"));
    TakeCalls();

    hub().CustomEvent("w_app_start");
    hub().Pay(6, 60);
    EXPECT_THAT(TakeCalls("sendEvent"), ElementsAre(HasSubstr("attr_purchase")));
}

TEST_F(Analytics, GameStatisticsAndConversionsReachTheirSdks) {
    GameStatsConfig record;
    record.androidAppKey = " key ";
    GameStatsAdapter adapter;
    adapter.InitWithConfig(SDKConfig::S(), &record);
    adapter.LevelFailed("1-1", "lost");
    adapter.CustomEvent("Plain", "");
    adapter.Pay(6, 60);
    EXPECT_THAT(TakeCalls("GameStats."),
                ElementsAre("start(key, desktop)", "failLevel(1-1)", "trackEvent(Plain)", "pay(6, 8, 60)"));

    ConversionAction::S().LogAction("REGISTER");
    ConversionAction::S().LogAction("PURCHASE", {{"value", "6"}});
    ConversionActionLog::S().LogEvent("RATE");
    EXPECT_THAT(TakeCalls(".Log"),
                ElementsAre("LogAction(REGISTER)", HasSubstr("LogAction(PURCHASE, "), "LogEvent(RATE)"));
}

TEST_F(Analytics, OneChannelHandsOutABParameters) {
    Android::Define("com.varnic.statisticscore.StatisticsSDK").On("getPreProperties", [](const AndroidObject&) {
        return Android::New("org.json.JSONObject", R"({"price":"low","blank":""})");
    });
    LibraABMgr& experiments = LibraABMgr::S();
    int fetches = 0;
    experiments.FetchABConfs([&] { ++fetches; });
    EXPECT_EQ(experiments.GetLibraConf("price", "usual"), "usual");

    Device::SetChannel("bytedance");
    experiments.FetchABConfs();
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(experiments.GetLibraConf("price", "usual"), "low");
    EXPECT_EQ(experiments.GetLibraConf("blank", "usual"), "usual");
    EXPECT_EQ(Preferences::GetString("LibraABConfig_price"), "low");
}

TEST(AdNetworks, NumbersWithoutAMatchAreUnknown) {
    for (const auto& [mediation, analytics] :
         {std::pair{0, 37}, {2, 2}, {7, 0}, {32, 40}, {39, 37}, {40, 37}, {-1, 37}})
        EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByKelvadsdkIndex(mediation), analytics);
}

} // namespace
