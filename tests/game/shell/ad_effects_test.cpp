/*
 * Checks how ad effects last and how offers are made: a long effect is saved and read back by a
 * new handler, a short one grows up to a limit, and offers arrive as events while frames run.
 */
#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"
#include "game/shell/ads/pop_ad_mgr.h"
#include "support/framework_test.h"

namespace Moxhaven::Game {
namespace {

using AdEffectsTest = FrameworkTest;

TEST_F(AdEffectsTest, ALongEffectSurvivesASecondAdAndARestart) {
    const auto first = std::make_shared<DoubleIncomeAdHandler>();
    first->Handle({});
    first->Handle({});
    EXPECT_EQ(first->GetTotalSeconds(), 1800);

    // Drops what is held in memory, so the second handler has only what was saved. Of 1800 seconds
    // 1795 have gone, which leaves 5.
    ForgetTheProcess();
    WallClock::Advance(TimeSpan::FromSeconds(1795));
    const auto second = std::make_shared<DoubleIncomeAdHandler>();
    second->Init();
    EXPECT_EQ(second->GetLeftTime(), 5);
    EXPECT_TRUE(AdEffectParams::S().isInDoubleIncomeAdEnhance);
    RunSeconds(6.5);
    EXPECT_FALSE(AdEffectParams::S().isInDoubleIncomeAdEnhance);

    // A saved start that is no time must count as no effect running.
    Preferences::SetString("Moxhaven.Game.DoubleIncomeAdHandlerStartTimeKey", "soon");
    second->Init();
    EXPECT_FALSE(second->GetIsShowAd());
}

TEST_F(AdEffectsTest, AShortEffectGrowsToTwoMinutes) {
    const auto effect = std::make_shared<PersistentlyAdEffectHandler>(AdType::PowerUp);
    AdEffectHandleMgr::S().AddHandler(effect);
    // Far more ads than needed, to show that the total stops at 120.
    for (int ad = 0; ad < 20; ++ad) AdEffectHandleMgr::S().Handle(AdType::PowerUp);
    EXPECT_EQ(effect->GetTotalSeconds(), 120);
    // No handler was added for this type, which gives -1.
    EXPECT_EQ(AdEffectHandleMgr::S().GetLeftTime(AdType::Supply), -1);
}

TEST_F(AdEffectsTest, OffersPopUpInTurnAndTwoAtATime) {
    std::vector<AdType> offers;
    EventSystem::S().Register(EventID::OnShowPopAdUI,
                              [&](int, const Args& args) { offers.push_back(args.Get<AdType>(0)); });
    const auto play = [](int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            PopAdMgr::S().OnUpdate();
        }
    };
    AdTimeControl::S().StartPopAd();
    AdTimeControl::S().AddPositionTime(2, 5);
    // Only two offers come in all this time; the third waits until one is completed.
    play(80);
    EXPECT_EQ(offers, (std::vector{AdType::SummonGiant, AdType::SummonReinforcements}));
    PopAdMgr::S().CompleteAdPop();
    play(1);
    EXPECT_EQ(offers.back(), AdType::PowerUp);
}

} // namespace
} // namespace Moxhaven::Game
