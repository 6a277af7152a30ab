/*
 * Follows a rewarded ad in the running game from the request to the callback that pays for it. Ask
 * makes the request, Leave closes the card, and m_Rewards gets one entry for each callback,
 * telling whether the ad was clicked. ExhaustMediation takes the first source of ads away, so that
 * later requests fall to the exchange.
 */
#include "device/ads/ad_networks.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/shell/ads/ads_manager.h"
#include "support/game_test.h"

namespace {

using namespace Moxhaven::Game;
using Device::AdSupply;

/// The road from a watch-an-ad button to the reward, with the shipped tables.
class RewardedAdTest : public GameTest {
protected:
    void Ask() {
        AdsManager::S().PlayRewardAD("AddFood", [this](bool clicked) { m_Rewards.push_back(clicked); });
        game().Wait(0.5);
    }
    void Leave(std::string_view button) {
        game().TapWhenReady(button);
        game().Wait(0.2);
        EXPECT_FALSE(IsShown("AdCard") || UIMgr::S().FindPanel(SDKUI::AdDisplayer));
    }
    /// Uses up the ad that the mediation holds, and gives it no other.
    void ExhaustMediation() {
        Device::SetMediationSupply(AdSupply::NoFill);
        game().Wait(4);
        // With no ad ready there is nothing to use up. Otherwise the ad is skipped, which pays
        // nothing and leaves m_Rewards empty.
        if (!AdsMgrExtend::S().CheckAdsIsReady()) return;
        Ask();
        Leave("AdCard/SkipBtn");
        game().Wait(4);
    }

    std::vector<bool> m_Rewards;
};

class EitherNetworkTest : public RewardedAdTest, public testing::WithParamInterface<bool> {};

TEST_P(EitherNetworkTest, GrantsOnceForEachAdWatchedAndNothingForOneSkipped) {
    const bool throughExchange = GetParam();
    if (throughExchange) ExhaustMediation();
    // Forgets the log of the preparation, so that the last check sees only the four rounds.
    m_Lines.clear();

    for (const char* button : {"AdCard/CloseBtn", "AdCard/SkipBtn", "AdCard/CloseBtn", "AdCard/CloseBtn"}) {
        game().Wait(4);
        Ask();
        // True in the second and third rounds, because the skipped second one adds no entry. The
        // third is therefore the one recorded as clicked.
        if (m_Rewards.size() == 1) game().TapWhenReady("AdCard/Picture");
        Leave(button);
    }
    EXPECT_EQ(m_Rewards, (std::vector{false, true, false}));
    EXPECT_EQ(WasLogged("Dsp rewarded reward video"), throughExchange);
}
INSTANTIATE_TEST_SUITE_P(Ads, EitherNetworkTest, testing::Bool());

TEST_F(RewardedAdTest, NeitherADoubleTapNorTheBackKeyCostsOrDoublesTheReward) {
    game().Wait(4);
    // No time passes between this request and the one in Ask, as with a double tap.
    AdsManager::S().PlayRewardAD("AddFood", [this](bool clicked) { m_Rewards.push_back(clicked); });
    Ask();
    game().Press(KeyCode::Escape);
    game().Wait(3);
    // The first press of the back key came too early to close the card. The one below, three
    // seconds later, closes it and pays once.
    EXPECT_EQ(NodeQuery::Find("AdCard").size(), 1u);

    game().Press(KeyCode::Escape);
    game().Wait(0.2);
    EXPECT_EQ(m_Rewards.size(), 1u);
    EXPECT_FALSE(IsShown("AdCard") || UIMgr::S().FindPanel(SDKUI::AdDisplayer));
}

TEST_F(RewardedAdTest, WithoutFillThePlayerIsToldAndTheAdsComeBackLater) {
    Device::SetExchangeSupply(AdSupply::TimesOut);
    ExhaustMediation();
    ASSERT_FALSE(AdsMgrExtend::S().CheckAdsIsReady());

    for (int tap = 1; tap <= 14; ++tap) Ask();
    game().Expect("FloatMessagePanel", "广告未准备好");
    // Expect throws when the text is not there. The advice to check the network must not appear
    // during the first 14 attempts; the fifteenth brings it.
    EXPECT_ANY_THROW(game().Expect("FloatMessagePanel", "联网"));
    Ask();
    game().Wait(1);
    game().Expect("FloatMessagePanel", "请检查联网状态");
    EXPECT_FALSE(UIMgr::S().FindPanel(SDKUI::AdDisplayer));

    Device::SetMediationSupply(AdSupply::Fills);
    game().Wait(11);
    Ask();
    Leave("AdCard/CloseBtn");
    EXPECT_EQ(m_Rewards.size(), 1u);
}

} // namespace
