/*
 * Feeds the ad layer tables of a few rows, lets time run and checks the state each unit reaches.
 * Start parses the tables and begins the preloading, and RunSeconds moves it along. A slot keeps
 * its units sorted by Ecpm from high to low, so the first entry of States is the best paid. The
 * later tests turn from loading to the intervals that hold back an ad which is ready.
 */
#include "services/ads/ads_test.h"
#include "services/ads/analysis/ads_analysis_mgr.h"

namespace {

using namespace Brask;
using Device::AdSupply;
using enum AdState;

class AdLoadingTest : public AdsTest {
protected:
    static std::vector<AdState> States(const std::string& slot) {
        std::vector<AdState> states;
        for (const AdHandler* unit : ads().GetAdInterface(slot)->GetHandlerList()) states.push_back(unit->adState());
        return states;
    }
};

TEST_F(AdLoadingTest, BuildsOneHandlerForEachUsableUnitAndTakesUpNewOnes) {
    // Only low and top become handlers. An Ecpm of -99999 is still accepted, while -100000 is not.
    // twin repeats the platform and unit id of low and is dropped although it pays more; top may
    // use the same id because its platform differs.
    Rows units{"native 3 Slot dspmob 5 n", "low 2 Slot dspmob -99999 a",        "off 2 Slot dspmob -100000 b",
               "twin 2 Slot dspmob 7 a",   "top 2 Slot kelvadsdk 2147483647 a", "blank 2 Slot dspmob 9 ~",
               "stray 2 Slot nobody 9 c"};
    Start(units, {"Lost Nowhere ~ 1 0 0 -1 0"});
    ASSERT_EQ(States("Slot").size(), 2u);
    EXPECT_EQ(Unit("Slot", 0).adConfig().id, "top");
    EXPECT_EQ(Unit("Slot", 1).adConfig().id, "low");
    EXPECT_TRUE(WasLogged("Not Find AdAdapter For Ad:stray"));
    EXPECT_TRUE(WasLogged("Not Find AdInterface For AdPlacement:Lost"));
    EXPECT_EQ(Calls("ProbeManager.init("), 1);
    EXPECT_FALSE(WasLogged("7e1f0b9a")) << "the exchange's token";

    // At 50, new goes between top and low and moves low down to rank 2. late names a slot that was
    // not there at the start, and taking up new units does not create one.
    SetUnits({"new 2 Slot dspmob 50 z", "late 2 Other dspmob 50 y"});
    SetRemote({"ad_failed_wait_duration 20", "ad_fullscreen_load_offset 1"});
    ads().ReInitAllAdData();
    EXPECT_EQ(Unit("Slot", 1).adConfig().id, "new");
    EXPECT_EQ(Unit("Slot", 2).adConfig().id, "low");
    EXPECT_FALSE(ads().GetAdInterface("Other"));
    EXPECT_EQ(AdInterface::AD_FAILED_WAIT_DURATION, 20);
    // The setting asked for 1 and the result is 3, whereas the wait of 20 is taken as it is.
    EXPECT_EQ(AdInterface::FULLSCREEN_AD_LOAD_OFFSET, 3);
}

TEST_F(AdLoadingTest, TheWaterfallGoesDownOnlyPastFailuresAndWaitsFiftySecondsAfterEach) {
    Device::SetExchangeSupply(AdSupply::NoFill);
    Start({"a 2 Slot dspmob 300 a", "b 2 Slot dspmob 200 b", "c 2 Slot dspmob 100 c"});
    RunSeconds(2.9);
    EXPECT_EQ(States("Slot"), (std::vector{NONE, NONE, NONE}));
    RunSeconds(0.3);
    EXPECT_EQ(States("Slot"), (std::vector{Failed, NONE, NONE}));
    EXPECT_TRUE(Unit("Slot").isAdPlatformEnable());

    Device::SetExchangeSupply(AdSupply::Fills);
    // This brings the clock to 52.2 seconds. Unit a failed at about 3, so its wait lasts until
    // about 53; b, the next one down, has loaded meanwhile.
    RunSeconds(49);
    EXPECT_EQ(States("Slot"), (std::vector{Failed, Loaded, NONE}));
    RunSeconds(4);
    // Unit a has filled at its second try. c is never asked, since b above it did not fail.
    EXPECT_EQ(States("Slot"), (std::vector{Loaded, Loaded, NONE}));
}

TEST_F(AdLoadingTest, NothingIsLoadedBelowTwoBetterAds) {
    Start({"c 2 Slot kelvadsdk 250 c", "d 2 Slot kelvadsdk 220 d", "b 2 Slot dspmob 200 b"});
    // The two best units are loaded by hand, so the waterfall finds both places above b already
    // filled.
    Unit("Slot", 0).PreLoadAd();
    Unit("Slot", 1).PreLoadAd();
    RunSeconds(7);
    EXPECT_EQ(States("Slot"), (std::vector{Loaded, Loaded, NONE}));
}

TEST_F(AdLoadingTest, CallbacksOfOneFrameTakeEffectInTheirOrder) {
    Start({"a 2 Slot dspmob 1 a"});
    // Both callbacks arrive before a frame has run. The later one decides the unit's state, but
    // the timeout still switches the platform off for a while.
    Unit("Slot").HandleOnAdFailedToLoad("Timed out");
    Unit("Slot").HandleOnAdLoaded();
    RunFrames(2);
    EXPECT_EQ(Unit("Slot").adState(), Loaded);
    EXPECT_FALSE(Unit("Slot").isAdPlatformEnable());
    RunSeconds(35);
    EXPECT_TRUE(Unit("Slot").isAdPlatformEnable());
}

TEST_F(AdLoadingTest, AMixedUnitInAnotherKindOfSlotRefusesToLoad) {
    Start({"video 2 Slot dspmob 1 a", "mixed 5 Slot kelvadsdk 9 b"});
    RunSeconds(4);
    // mixed ranks first with its Ecpm of 9 and stays unloaded. Its refusal does not hold up video
    // below it.
    EXPECT_EQ(States("Slot"), (std::vector{NONE, Loaded}));
    EXPECT_TRUE(WasLogged("AD-PreLoadAd:mixed - Failed"));
}

TEST_F(AdLoadingTest, PlacementsOfAGroupShareOneClock) {
    Start({"a 2 Slot dspmob 1 a"}, {"Slow Slot ~ 1 0 60 2 0", "Quick Slot ~ 1 0 10 2 0", "Alone Slot ~ 1 0 10 -1 0"});
    const auto open = [](const char* id) { return ads().GetAdPlacement(id)->IsTimeShowAble(); };
    // Gets past the longest interval, 60 seconds, so that a placement found closed below was
    // closed by the recorded show.
    RunSeconds(61);
    // Restarts the clock of group 2. Quick closes too, but for its own 10 seconds, while Slow
    // stays closed for 60. Alone has group -1 and is not affected.
    ads().GetAdPlacement("Slow")->RecordShowTime();
    EXPECT_FALSE(open("Quick"));
    EXPECT_TRUE(open("Alone"));
    RunSeconds(10.1);
    EXPECT_TRUE(open("Quick"));
    EXPECT_FALSE(open("Slow"));
}

TEST_F(AdLoadingTest, TheGateHoldsInterstitialsBackForTheInterval) {
    SetRemote({"show_inter_time 30#0"});
    Start({"a 1 Inter dspmob 1 a"});
    const Ref<AdInterface> slot = ads().GetAdInterface("Inter");
    EXPECT_FALSE(slot->isAdReady());
    RunSeconds(30.7);
    EXPECT_EQ(Unit("Inter").adState(), Loaded);
    // The ad is loaded, so only the interval of 30 seconds still holds it back.
    EXPECT_FALSE(slot->isAdReady());
    RunSeconds(1);
    EXPECT_TRUE(slot->isAdReady());

    // A counted show starts the interval again, even with an ad at hand.
    AdsAnalysisMgr::S().AddInterShowCount();
    RunSeconds(1.1);
    EXPECT_FALSE(slot->isAdReady());
    RunSeconds(30.6);
    EXPECT_TRUE(slot->isAdReady());
}

TEST_F(AdLoadingTest, WeightsSetTheIntervalAndTheGrade) {
    // The rows agree with taking 25 x weight x the second number from the first. For "100#5" and
    // 0.52 that is 100 - 65 = 35, and 65 of 100 gives grade 6. For "60#5" and 0.5 it is 60 - 62.5,
    // which stops at 0 with the top grade of 10. The huge weights check that the results stay
    // within their limits.
    const struct {
        const char *list, *weight;
        int interval, grade;
    } cases[] = {{"60#5", "0.5", 0, 10},
                 {"60#5", "0", 60, 0},
                 {"100#5", "0.52", 35, 6},
                 {"60#5", "1e30", 0, 10},
                 {"60#5", "-1e30", INT_MAX, 0}};
    for (const auto& [list, weight, interval, grade] : cases) {
        // Wipes the results of the case before, so that an old value cannot pass for a new one.
        // The stored time and the settings must be in place before the manager is reset.
        Preferences::DeleteAll();
        Preferences::SetInt("Play_MinTime", 25);
        SetRemote({Concat("show_inter_time ", list), Concat("playtime_weight ", weight)});
        AdsAnalysisMgr::ResetInstance();
        EXPECT_EQ(Preferences::GetInt("Inter_Interval"), interval) << list << " " << weight;
        EXPECT_EQ(Preferences::GetInt("User_Grade"), grade) << list << " " << weight;
    }
}

} // namespace
