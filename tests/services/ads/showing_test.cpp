/*
 * Checks what happens from the moment an ad is asked for: the result the caller gets, the calls
 * that cross to the device, and who still listens afterwards. Full-screen requests go through
 * Request, which writes each result to m_Results as text, and WatchCard plays the player who waits
 * and closes the ad. The views, the native panel, the splash and the exchange's own classes are
 * driven directly. Calls counts from the start of a test unless the log is cleared, so expected
 * numbers add up over its steps.
 */
#include "engine/render/screen.h"
#include "framework/runtime/android/android_extensions.h"
#include "services/ads/ads_test.h"
#include "services/ads/analysis/ads_analysis_mgr.h"
#include "services/ads/exchange/dsp_android.h"
#include "services/ads/exchange/dsp_handlers.h"
#include "services/ads/panels/ad_displayer.h"
#include "services/ads/splash/splash_wc_handler.h"
#include "services/ads/views/ad_banner_view.h"
#include "services/ads/views/ad_mix_views.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_event_id.h"

namespace {

using namespace Brask;
using Device::AdSupply;

class AdShowingTest : public AdsTest {
protected:
    void Request(const std::string& placement) {
        // A result reads "shown rewarded", "shown" or "unseen". The third flag and the text passed
        // with it are ignored.
        const auto record = [this](bool shown, bool rewarded, bool, const std::string&) {
            m_Results.push_back(Concat(shown ? "shown" : "unseen", rewarded ? " rewarded" : ""));
        };
        AdDisplayer::Builder().SetPlacementID(placement).SetOnAdShowResultCallback(record).Show("Tag");
        RunSeconds(0.2);
    }
    static void WatchCard() {
        RunSeconds(3.2);
        Tap("CloseBtn");
        RunSeconds(0.2);
    }
    template <class View>
    static Ref<View> NewView() {
        const Ref<Node> node = Node::Create("View", UIMgr::S().uiRoot()->panelRoot());
        // Puts the view on its parent's layer, like the rest of the panel root.
        node->SetLayer(node->parent()->layer());
        UiRect::Of(*node);
        return node->AddComponent<View>();
    }

    Rows m_Results;
};

TEST_F(AdShowingTest, ARequestThatCannotShowEndsWithOneResult) {
    // Free and Off are both disabled and differ only in RewardWhenDisable: the first is reported
    // as shown and rewarded without an ad, the second as unseen.
    Start({"a 2 Slot dspmob 1 a"}, {"Free Slot ~ 0 1 0 -1 0", "Off Slot ~ 0 0 0 -1 0", "Rare Slot ~ 1 0 9999999 -1 5",
                                    "Lost Nowhere ~ 1 0 0 -1 5", "Early Slot ~ 1 0 0 -1 0"});
    for (const char* placement : {"Free", "Off", "Rare", "Lost", "Early", "NoRow"}) Request(placement);
    // This row arrives after Init, so the table knows the placement but the ad manager has not
    // registered it.
    TDAdPlacementTable::Parse(TableText("Id AdInterface0 IsEnable", {"Unregistered Slot 1"}));
    Request("Unregistered");
    // In this mode the same placement is answered with the reward, and no ad is needed.
    ads().SetIsNoAdsMode(true);
    Request("Unregistered");
    EXPECT_EQ(m_Results, (Rows{"shown rewarded", "unseen", "unseen", "unseen", "unseen", "unseen", "shown rewarded"}));
}

TEST_F(AdShowingTest, WaitsForALoadButNotForEver) {
    Start({"a 2 Slot dspmob 1 a"}, {"Patient Slot ~ 1 0 0 -1 2"});
    Request("Patient");
    // Nothing has loaded yet, so the loading screen fills the time until the ad arrives.
    EXPECT_TRUE(Scene::Find("LoadingRoot")->activeSelf());
    RunSeconds(3);
    // The first ad is already on screen. Cutting the supply now means that the second request
    // waits in vain and ends as unseen.
    Device::SetExchangeSupply(AdSupply::NoFill);
    WatchCard();
    EXPECT_EQ(m_Results, Rows{"shown rewarded"});

    Request("Patient");
    RunSeconds(6.2);
    EXPECT_EQ(m_Results, (Rows{"shown rewarded", "unseen"}));
    EXPECT_FALSE(UIMgr::S().FindPanel(SDKUI::AdDisplayer));
}

TEST_F(AdShowingTest, APanelClosedFromOutsideStopsListening) {
    Start({"a 2 Slot dspmob 1 a"}, {"Main Slot ~ 1 0 0 -1 0"});
    RunSeconds(4);
    Request("Main");
    UIMgr::S().ClosePanelAsUIID(SDKUI::AdDisplayer);
    EXPECT_EQ(ads().GetAdInterface("Slot")->adEventListener(), nullptr);
    // The card itself is still open and is watched to its end. The panel no longer hears of it, so
    // the result stays "shown", without the reward.
    WatchCard();
    EXPECT_EQ(m_Results, Rows{"shown"});
}

TEST_F(AdShowingTest, ABoughtInstallGetsASecondAdBeforeItsResult) {
    // The spaces around the status check that it is recognised even when it is not neatly trimmed.
    Preferences::SetString(ATTRIBUTION_STATUS_KEY, " Non-Organic ");
    SetRemote({"secinter_time 10"});
    Start({"a 2 Slot kelvadsdk 1 a", "b 1 Inter dspmob 1 b"}, {"Main Slot Inter 1 0 0 -1 0"});
    RunSeconds(5);
    Request("Main");
    WatchCard();
    Unit("Inter").HandleOnAdFailedToLoad("No fill"); // News of a load does not cut the second ad short.
    RunSeconds(0.2);
    // The first ad has been watched, but its result is held back until the second has closed as
    // well.
    EXPECT_EQ(m_Results, Rows());
    WatchCard();
    EXPECT_EQ(m_Results, Rows{"shown rewarded"});
    // The second ad came from the interstitial slot and is counted there once.
    EXPECT_EQ(Preferences::GetInt("Inter_Show_Count"), 1);
}

TEST_F(AdShowingTest, OnlyTypesWithEventsOfTheirOwnAreAnnounced) {
    DataAnalysisMgr::S().Init();
    DataAnalysisMgr::S().InitSupplement();
    // Drops the calls made while analytics started up, so that only those of the ad slots are
    // counted.
    m_Bridge.calls.clear();
    Start({"a 9 Only kelvadsdk 1 a"});
    EXPECT_EQ(Calls("INIT"), 0);
    // Sets up a slot of a type that does have its own events, to show that the silence above is
    // due to the type.
    AdInterface().InitAdInterface("Video", AdType::RewardedVideo);
    EXPECT_GT(Calls("IPU_RewardVideo"), 0);
}

TEST_F(AdShowingTest, ABannerViewPlacesItsBannerAndLetsGoWhenDestroyed) {
    Start({"a 0 Strip kelvadsdk 1 a"}, {"Foot Strip ~ 1 0 0 -1 0"});
    const Ref<AdBannerView> view = NewView<AdBannerView>();
    view->ShowAd("Foot");
    // Android counts 160 dots per inch as one pixel per unit, so this is the number of pixels in a
    // unit.
    const float scale = Screen::dpi() / 160;
    const Vec2 centre = Screen::size() / (2 * scale);
    // The banner's corner lies half its size, 150 by 125, from the centre. On a screen of 1080 x
    // 1920 at 480 dpi the scale is 3, the centre (180, 320) and the corner (30, 195).
    EXPECT_GT(Calls(Format("BannerAd.setPosition({0}, {1})", int(centre.x - 150), int(centre.y - 125))), 0);
    EXPECT_NEAR(view->GetComponent<UiRect>()->screenRect().size().x, 300 * scale, 1);

    RunFrames(3);
    view->node().DestroyImmediate();
    // A listener left behind here would point to a view that no longer exists.
    EXPECT_EQ(ads().GetAdInterface("Strip")->adEventListener(), nullptr);
}

TEST_F(AdShowingTest, AMixViewRetriesUntilItShowsOrIsDestroyed) {
    // Of the three areas, title goes over unchanged, action becomes callToAction, and Icon is left
    // out.
    TDAdNativeViewTable::Parse(TableText("Id LayoutName InteractiveArea", {"Kept small title|Icon|action"}));
    Start({"a 5 Kept kelvadsdk 1 a", "b 5 Gone kelvadsdk 1 b"}, {"One Kept ~ 1 0 0 -1 0", "Two Gone ~ 1 0 0 -1 0"});
    const auto kept = NewView<AdMixViewView>(), gone = NewView<AdMixViewView>();
    kept->BindAdInterface("One");
    gone->BindAdInterface("Two");
    // Both views are asked to show before their ads have had time to load, so kept succeeds only
    // by trying again.
    for (const auto& view : {kept, gone}) view->ShowAd(0, 0, 1);
    // Destroyed while still waiting, so its retries have to end with it.
    gone->node().Destroy();
    RunSeconds(9);
    EXPECT_EQ(Calls("MixViewAd.show(One)"), 1);
    EXPECT_EQ(Calls("MixViewAd.show(Two)"), 0);
    EXPECT_EQ(Calls("setNativeAdLayout(small, [title, callToAction])"), 1);
}

TEST_F(AdShowingTest, ALazyViewLoadsOnlyWhenShown) {
    Start({"a 7 Lazy kelvadsdk 1 a"}, {"Main Lazy ~ 1 0 0 -1 0"});
    RunSeconds(4);
    // Other slots would have begun to preload by now; this one waits for ShowAd.
    EXPECT_EQ(Calls("loadAd"), 0);
    const auto view = NewView<AdMixViewLazyView>();
    view->BindAdInterface("Main");
    view->ShowAd(0, 0, 0);
    RunSeconds(1.2);
    view->HideAd();
    EXPECT_EQ(Calls("MixViewAd.show()"), 1);
    EXPECT_EQ(Calls("MixViewAd.hide()"), 1);
}

TEST_F(AdShowingTest, AMixedFullScreenAdShowsOneAtATimeAndLoadsAgain) {
    Start({"a 6 Full kelvadsdk 1 a"}, {"Main Full ~ 1 0 0 -1 0"});
    int closes = 0;
    EventSystem::S().Register(SDKEventID::OnFullMixViewClosed, [&] { ++closes; });
    for (int round = 1; round <= 2; ++round) {
        RunSeconds(4);
        ads().ShowMixFullscreenAd("Main", false);
        // The ad from the line above is still up, so this call must not show another. That is why
        // the count equals the round.
        ads().ShowMixFullscreenAd("Main", false);
        WatchCard();
        EXPECT_EQ(Calls("MixFullScreenAd.show()"), round);
        EXPECT_EQ(closes, round);
    }
    EXPECT_EQ(Preferences::GetInt("Full"), 2);
}

TEST_F(AdShowingTest, ANativeAdPanelKeepsAskingForItsAdUntilItIsClosed) {
    UIDataTable::AddPanelData(SDKUI::NativeAdPanel, {}, "NativeAdPanel");
    const auto requests = [this] {
        // The slot Feed does not exist, and each request for it leaves this complaint in the log,
        // which makes the requests countable.
        return std::ranges::count_if(m_Lines,
                                     [](const std::string& line) { return Contains(line, "Not Find AdHandler:Feed"); });
    };
    UIMgr::S().OpenPanel(SDKUI::NativeAdPanel, Args{"Feed"});
    RunSeconds(31);
    EXPECT_EQ(requests(), 2);

    // Opened again without a slot, the panel closes and the asking stops, so the count stays at 2.
    UIMgr::S().OpenPanel(SDKUI::NativeAdPanel);
    RunSeconds(31);
    EXPECT_FALSE(UIMgr::S().FindPanel(SDKUI::NativeAdPanel));
    EXPECT_EQ(requests(), 2);
}

TEST_F(AdShowingTest, TheSplashAdIsShownWhetherOrNotItsSettingsArrive) {
    Start({});
    SDKConfig::S().remoteConfUrl = "http://settings.test";
    // The first answer carries settings and the second refuses them. The splash is shown both
    // times, although the library is set up only once.
    for (const char* body : {R"({"success":true,"data":{"v":"plan"}})", R"({"success":false})"}) {
        Http::SetStandIn([body](const HttpRequest&) { return HttpResponse{.status = 200, .body = body}; });
        SplashWCHandler splash;
        splash.Init();
        RunSeconds(0.2);
        WatchCard();
    }
    Http::SetStandIn(nullptr);
    EXPECT_EQ(Calls("initWithConfig"), 1);
    EXPECT_EQ(Calls("SplashAd.show(1)"), 2);
}

TEST_F(AdShowingTest, AnExchangeAdMayBeDroppedInsideItsOwnEvent) {
    auto ad = std::make_shared<Dsp::Api::DspNativeAd>();
    Rows heard;
    // Gives up the test's only hold on the ad while its event is still being delivered.
    ad->OnAdLoaded.Add([&] { ad.reset(); });
    ad->OnAdLoaded.Add([&](const Object* sender, const Dsp::Api::NativeDataEventArgs& loaded) {
        // The Ref is empty if the sender has been destroyed, so a title is heard only while the ad
        // is still alive. Two calls to Load bring just one title.
        if (Ref<const Object>(sender)) heard.push_back(loaded.NativeAdData.GetTitle());
    });
    ad->Load();
    ad->Load();
    RunFrames(2);
    EXPECT_EQ(heard, Rows{"Placeholder"});
}

TEST_F(AdShowingTest, TheExchangesBannerDoesNotClaimToShowAfterItWasHidden) {
    Start({"a 0 Strip dspmob 1 a"});
    // This handler is driven by hand, apart from the one that the slot built for the same unit.
    DspBannerHandler banner;
    banner.SetAdConfig(*TDAdConfigTable::Find("a"));
    banner.SetAdInterface(*ads().GetAdInterface("Strip"));
    banner.PreLoadAd();
    RunFrames(3);
    EXPECT_TRUE(banner.ShowAd());
    banner.HideAd();
    // The ad had loaded and was shown before, but once hidden it must not report success.
    EXPECT_FALSE(banner.ShowAd());
    EXPECT_EQ(Dsp::Api::BannerSize::GetBannerOfStyle(2).Call<int>("getWidth"), 300);
}

} // namespace
