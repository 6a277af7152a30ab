#include "services/platform/bridges/embed_sdk.h"
#include "services/platform/bridges/ga_sdk.h"
#include "services/platform/bridges/probe_manager.h"
#include "services/platform/inter_scene/inter_scene_mgr.h"
#include "services/platform/inter_scene/inter_scene_table.h"
#include "services/platform/login/kelvad_game_sdk_adapter.h"
#include "services/platform/login/kelvad_share_mgr.h"
#include "services/platform/platform_test.h"
#include "services/platform/push/push_mgr.h"
#include "services/platform/support/support_mgr.h"
#include "support/table_text.h"

using namespace Brask;
using testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr, testing::IsEmpty, testing::Not,
    testing::StartsWith;

// The stand-ins refuse an unknown class or method, and an argument of another type.
using Bridges = PlatformTest;

TEST_F(Bridges, EmbeddedAnalytics) {
    const EmbedSDK::EmbedSDKClient sdk;
    EmbedSDKConfig config;
    config.isDebugMode = true;
    config.enableAttribution = false;
    sdk->Init(config);
    sdk->SetWhitelist({"a", "b"});
    sdk->SetBlacklist({});
    sdk->SetUserProperty("k", "v");
    sdk->SetUserAppId("id");
    sdk->ReportSignUpSuccess("t");
    sdk->ReportSignUpFailed("t", "d");
    sdk->ReportLogInSuccess("t");
    sdk->ReportLogInFailed("t", "d");
    sdk->ReportLogOutSuccess("dropped");
    sdk->ReportLogOutFailed("d");
    sdk->ReportUserADReward("i", "t", "d", "v");
    sdk->ReportCustomEvent("e", nullptr);
    sdk->SetEventProperty("k", "v");
    sdk->RemoveEventProperty("k");
    EXPECT_THAT(TakeCalls("kelvad.studio.embed.EmbedSDK"), ElementsAreArray({"getInstance()",
                                                                             "enableDebugMode(true)",
                                                                             "enableAttribution(false)",
                                                                             "enableGameAnalytics(false)",
                                                                             "enableSocialAnalytics(false)",
                                                                             "enableCloudAnalytics(false)",
                                                                             "init(app)",
                                                                             "setWhitelist(a,b)",
                                                                             "setBlacklist()",
                                                                             "setUserProperty(app, k, v)",
                                                                             "setUserAppId(app, id)",
                                                                             "reportSignUpSuccess(app, t)",
                                                                             "reportSignUpFailed(app, t, d)",
                                                                             "reportLogInSuccess(app, t)",
                                                                             "reportLogInFailed(app, t, d)",
                                                                             "reportLogOutSuccess(app)",
                                                                             "reportLogOutFailed(app, d)",
                                                                             "reportUserADReward(app, i, t, d, v)",
                                                                             "reportCustomEvent(app, e, null)",
                                                                             "setEventProperty(app, k, v)",
                                                                             "removeEventProperty(app, k)"}));
}

TEST_F(Bridges, Statistics) {
    using namespace GameAnalyticsSdk;
    IGASdkClient& sdk = GASdk::Client();
    sdk.ApplicaitonInit();
    sdk.Init();
    Scene::SendPause(true);
    sdk.SetLogEnabled(true);
    sdk.ProfileSignIn("u", "n", "p");
    sdk.ProfileSignOff();
    sdk.PageBegin("p");
    sdk.Event("e", "l");
    sdk.EventObject("e", {{"yes", true}, {"dropped", PanelEventLogType::Mix}, {"big", int64_t{1} << 40}});
    sdk.SetFirstLaunchEvent({"a", "b"});
    GASdk::RegisterPreProperties(Json::Parse(R"({"on":true,"list":[],"name":"x"})"));
    EXPECT_EQ(sdk.GetPreProperties(), Json(Json::Object()));
    sdk.FailLevel("3");
    sdk.Pay(9, PaySource::支付宝, 90);
    sdk.Pay(9, PaySource::Paypal, "bun", 3, 1.5);
    sdk.Bonus("bun", 3, 1.5, BonusSource::Source2);
    TextMap attributes{{"a", "1"}};
    GASdk::Event("e", &attributes, 5);
    EXPECT_EQ(attributes.size(), 1);
    Scene::SendQuit();
    EXPECT_THAT(TakeCalls("com.varnic.statisticscore.Statistics"),
                ElementsAreArray({"getInstance()",
                                  "attachBaseContext(activity)",
                                  "onCreate(app)",
                                  "init(activity)",
                                  "onResume()",
                                  "onPause()",
                                  "onProfileSignIn(u, n, p)",
                                  "onProfileSignOut()",
                                  "onPageStart(p)",
                                  "onEvent(activity, e, l)",
                                  "onEventObject(activity, e, {yes=1, big=1099511627776})",
                                  "setFirstLaunchEvent(activity, [a, b])",
                                  R"(registerPreProperties(activity, {"on":1,"name":"x"}))",
                                  "getPreProperties(activity)",
                                  "failLevel(3, )",
                                  "pay(9, 90, 2)",
                                  "pay(9, bun, 3, 1.5, 8)",
                                  "bonus(bun, 3, 1.5, 2)",
                                  "onEvent(activity, e, {a=1, __ct__=5})",
                                  "onKillProcess(activity)"}));
    EXPECT_THROW(sdk.EventObject("e", {{"null", nullptr}}), BadArgument);
}

TEST_F(Bridges, AdProbe) {
    const Advertisers::ProbeManager probe;
    probe->init();
    probe->setReportStatus(false);
    EXPECT_FALSE(probe->getReportStatus());
    EXPECT_THAT(TakeCalls("com.pellumo.probe.ProbeManager"),
                ElementsAre("getInstance()", "init(activity)", "setReportStatus(false)", "getReportStatus()"));

    Advertisers::ToJavaTrackInfo(nullptr);
    EXPECT_THAT(TakeCalls(".set"), IsEmpty());
    const Advertisers::TrackerInfo ad;
    EXPECT_NO_THROW(Advertisers::ToJavaTrackInfo(&ad));
    EXPECT_NO_THROW(Advertisers::ToJavaAdUnitInfo(&ad));

    Android::Reset();
    EXPECT_TRUE(Advertisers::ProbeManager()->getReportStatus());
}

TEST_F(Bridges, GameLogin) {
    KelvadGameSdkAdapter& account = KelvadGameSdkAdapter::S();
    account.Init(false);
    account.Init(true);
    std::vector<bool> answers;
    const auto note = [&](bool success) { answers.push_back(success); };
    account.Login(note);
    RunFrames();
    EXPECT_EQ(account.getUserToken(), "local-token");
    EXPECT_FALSE(WasLogged("local-token"));
    account.Logout(note);
    RunFrames();
    EXPECT_EQ(account.getUserID(), "");
    EXPECT_THAT(answers, ElementsAre(true, true));

    account.ExitGame(note);
    RunFrames();
    EXPECT_THAT(TakeCalls("core.KelvadGameSdk."),
                ElementsAre("getInstance()", "init(activity, false)", "init(activity, true)",
                            "login(<com.kelvad.game.sdk.core.callback.LoginCallback>)", "logout()",
                            "exitGame(<com.kelvad.game.sdk.core.callback.ExitCallback>)",
                            StartsWith(R"(submitUserInfo({"sub_type":"createRole","role_id":)")));

    const auto sdk = Android::Class("com.kelvad.game.sdk.core.KelvadGameSdk").Call<AndroidObject>("getInstance");
    sdk.On("login", [](const AndroidObject& callback) { callback.Call("onLogin", -2, nullptr); });
    sdk.On("exitGame", [](const AndroidObject& callback) { callback.Call("onExit", 0); });
    account.Login(note);
    account.ExitGame(note);
    EXPECT_THAT(answers, ElementsAre(true, true, false, true));
    EXPECT_TRUE(Application::TakeQuitRequest());
}

TEST_F(Bridges, LoginAndShare) {
    KelvadShareMgr& share = KelvadShareMgr::S();
    std::vector<std::string> heard;
    share.OnShareSuccess.Add(
        [&](const Object* sender, const EventArgs&) { heard.emplace_back(sender == &share ? "shared" : ""); });
    share.OnLoginSuccess.Add([&](const std::string& text) { heard.push_back(text); });
    share.Init();
    share.Login(LoginType::Vistor);
    share.ShareWebPage(ShareType::QQ, SharePlace::Favorite, "u", "t", "d", 7);
    share.ShareMusic(ShareType{9}, SharePlace::Timeline, "u", "t", "d", "icon");
    EXPECT_THAT(TakeCalls("com.kelvad.orrin.OrrinHelper"),
                ElementsAre("init(activity)", "setLoginCallback(<com.kelvad.orrin.callback.LoginCallback>)",
                            "registerShareCallback(<com.kelvad.orrin.callback.ShareCallback>)", "login(Vistor)",
                            "shareWebpage(QQ, 2, u, t, d, 7)", "shareMusic(null, 1, u, t, d, icon)"));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("local", "shared", "shared"));
}

TEST_F(Bridges, CustomerServiceFallsBackAndKeepsItsKeyOutOfTheLog) {
    SupportMgr& support = SupportMgr::S();
    EXPECT_THROW(support.StartSupportSDk("me"), NullReference);
    support.Init(SupportConfig{"help", "id", "secret"});
    support.StartSupportSDk("me");
    support.AppId = "spare";
    support.RefreshRemoteConfig(std::nullopt);
    support.StartSupportSDk("me");
    EXPECT_THAT(TakeCalls("SupportHelper"), ElementsAre("SetSdkConstValue(activity, id, secret, help, me)",
                                                        "SetSdkConstValue(activity, spare, , , me)"));
    EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(Bridges, PushAnswersByEventsAndFollowsTheNotificationSwitch) {
    StartSdks();
    std::string result;
    EventSystem::S().Register(PushEventID::OnPushTagOperateResultGet,
                              [&](int, const Args& args) { result = args.Get<std::string>(0); });
    PushMgr::S().SetTags(42, {"a"});
    RunFrames();
    EXPECT_THAT(result, HasSubstr("42"));

    SDKMgr::S().SetNotificationState(false);
    RestartAt(WallClock::Now());
    SDKMgr::S().CheckNotificationState();
    EXPECT_TRUE(PushMgr::S().IsPushStopped());
}

TEST_F(Bridges, TheSignMissionCountsFromTheStartAndShowsItsDialogWhenDone) {
    TDInterSceneTable::Parse(
        TableText("Key InterSceneType IDAndroid",
                  {"sign_float FloatScene f", "sign_dialog DialogScene d", "sign_native NativeScene ~"}));
    SDKConfig::S().interSceneConfig.signOpen = true;
    InterSceneMgr::S().Init("user", "device");
    EXPECT_TRUE(WasLogged("sign_native scene id is null"));

    InterSceneSignMgr& sign = InterSceneSignMgr::S();
    sign.AddSignRedpackCount(1);
    sign.signFloatSceneHandler->Load();
    RunFrames(2);
    sign.signNativeSceneHandler->Show();
    EXPECT_EQ(sign.GetSignNeedCount(), -1);
    for (const int stillNeeded : {1, 0, 0}) {
        sign.AddSignRedpackCount(1);
        RunFrames(2);
        EXPECT_EQ(sign.GetSignNeedCount(), stillNeeded);
    }
    EXPECT_THAT(m_Bridge.calls, Not(testing::Contains(HasSubstr("handleClick"))));
    EXPECT_EQ(TakeCalls("DialogScene.show").size(), 1u);
}
