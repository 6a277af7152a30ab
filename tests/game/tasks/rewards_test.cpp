/*
 * Follows rewards from their text form to the player's stores and through the panels that show
 * them: the reward popup, the queue of promotions and the floating work pay. The last test covers
 * the reckoning of time away from the game. Panels open and close over time, so the tests wait
 * before they look.
 */
#include "game/shell/assets/panel_pool.h"
#include "game/shell/gameplay/time_update_mgr.h"
#include "game/tasks/rewards/offline_reward_mgr.h"
#include "game/tasks/rewards/promotions.h"
#include "game/tasks/rewards/reward_mgr.h"
#include "game/tasks/rewards/reward_panel.h"
#include "support/task_test.h"

namespace Moxhaven::Game {
namespace {

using Rewards = TaskTest;

// Parses one reward; the result is null when the kind is unknown, as for Gold below.
RewardPtr Reward(std::string_view text) {
    return RewardMgr::S().GetRewardBase(text);
}

TEST_F(Rewards, EachKindReachesItsStoreTimesTheBonus) {
    const int64_t coins = player().GetCoinNum();
    const int food = player().GetFoodNum();
    for (const char* text :
         {"Item|1001|3", "Armor|501|1", "Arms|101|1", "Kongfu|1001|1|30;Coin|9", "Medicine|102|3", "Food|4", "6|5"}) {
        EXPECT_FALSE(Reward(text)->RewardName().empty()) << text;
        // The argument multiplies the count, so three of an item become six.
        Reward(text)->AcceptReward(2);
    }
    EXPECT_EQ(Held(RawMaterial::QingRock), 6);
    EXPECT_EQ(Held(ArmorItem(ArmorType::ZiTenJia, Step::One)), 2);
    EXPECT_EQ(Held(ArmsItem(ArmsType::ShaZhuDao, Step::One)), 2);
    EXPECT_EQ(Held(KungfuItem(KungfuType::TaiZuChangQuan)), 2);
    EXPECT_EQ(Held(HerbItem(HerbType::LianHuaQingShenLu)), 6);
    EXPECT_EQ(player().GetFoodNum(), food + 8);
    // Just the reward 6|5 adds coins, 5 times 2. The Coin|9 behind the semicolon is ignored, or
    // the sum would be 28.
    EXPECT_EQ(player().GetCoinNum(), coins + 10);

    const CharacterItemPtr disciple = Enrol();
    Exp_RoleReward(disciple->id, 7).AcceptReward(1);
    // No disciple has the id 999, and the reward must pass that over quietly.
    Exp_RoleReward(999, 7).AcceptReward(1);
    EXPECT_EQ(disciple->curExp, 7);

    EXPECT_FALSE(Reward("Gold|5"));
    // The kind 9 is dropped from the list and does not leave a null entry in it.
    EXPECT_EQ(RewardMgr::S().GetRewards({{RewardItemType{9}, 0, 1}, {RewardItemType::Coin, 0, 1}}).size(), 1u);
}

TEST_F(Rewards, ThePopupReusesItsCardsAndTellsOfItsClosingOnce) {
    int closings = 0;
    RewardPanel::Show({Reward("Kongfu|2001|1"), Reward("Food|2"), Reward("Coin|3")}, [&] { ++closings; });
    game().Wait(0.6);
    EXPECT_EQ(NodeQuery::Find("RewardPanel/ItemObj").size(), 3u);
    // The scroll's card shows a name where the two others show a count.
    EXPECT_EQ(NodeQuery::Find("RewardPanel/CountBg").size(), 2u);
    EXPECT_TRUE(IsShown("RewardPanel/KungfuName"));

    // Shown again while still open, the panel must hide the cards it no longer needs and the
    // scroll's name with them.
    RewardPanel::Show({Reward("Coin|25")});
    game().Wait(0.6);
    EXPECT_EQ(NodeQuery::Find("RewardPanel/ItemObj").size(), 1u);
    EXPECT_FALSE(IsShown("RewardPanel/KungfuName"));
    game().Expect("RewardPanel", "+25");

    const Ref<Button> close = game().Find("RewardPanel/CloseBtn").GetComponent<Button>();
    close->onClick();
    // Calling the handler directly gets a second click in while the panel is already closing.
    close->onClick();
    game().Wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsShown("RewardPanel"));
    // An empty answer means that nothing of the popup still lies over the menu's button.
    EXPECT_EQ(NodeQuery::Obstruction(game().Find("MainMenuPanel/BulletinBoardBtn")), "");
}

TEST_F(Rewards, PromotionsComeInTurnAndOutliveALostDiscipleOrAForcedClose) {
    const int id = Enrol()->id;
    const auto rise = [](int disciple, int stage) {
        PanelPool::S().AddPromotion(std::make_shared<DiscipleRiseStage>(EventID::OnCharacterUpgrade, disciple, stage));
    };
    rise(id, 2);
    // Queued between two real promotions, so a lost disciple would block those behind it if it
    // were not skipped.
    rise(999, 5);
    PanelPool::S().AddPromotion(std::make_shared<WugongBreakthrough>(
        EventID::OnKongfuLibraryUpgrade, id,
        CharacterKongfuDBData{.kongfuType = KungfuType::TaiZuChangQuan, .level = 3}));
    rise(id, 4);

    PanelPool::S().DisplayPanel();
    game().Wait(0.6);
    game().Expect("PromotionPanel", "二段");
    EXPECT_FALSE(IsShown("PromotionPanel/KongfuName"));
    Tap("PromotionPanel/ExitBtn");
    // Leaving by the button brings the next promotion at once, here the breakthrough, past the
    // lost disciple.
    game().Expect("PromotionPanel", "三层");
    game().Expect("PromotionPanel", "太祖长拳");

    UIMgr::S().ClosePanelAsUIID(UIID::PromotionPanel);
    game().Wait(0.6);
    EXPECT_FALSE(IsShown("PromotionPanel"));
    // A forced close does not move on by itself, but the queue is kept and the last promotion can
    // still be displayed.
    PanelPool::S().DisplayPanel();
    game().Wait(0.6);
    game().Expect("PromotionPanel", "四段");
}

TEST_F(Rewards, WorkPayRisesAndReturnsToItsPool) {
    ControllerOf(Enrol())->SpawnFacilityWorkRewardPop(FacilityType::Lobby, 35);
    game().Wait(0.9);
    game().Expect("PopRewardCanvas", "+35");
    // The pay is visible at 0.9 seconds and must be gone at 1.1.
    game().Wait(0.2);
    EXPECT_FALSE(IsShown("PopRewardCanvas"));
}

TEST_F(Rewards, AnAbsenceCountsFromTwoMinutesAndForNoMore) {
    struct Recorder : IOfflineRewardStrategy {
        // Notes the seconds it is asked about and returns them as the reward, since emplace_back
        // gives back the new element.
        double GetReward(double seconds) override { return asked.emplace_back(seconds); }
        std::vector<double> asked;
    };
    const auto recorder = std::make_shared<Recorder>();
    OfflineRewardMgr::S().OfflineReawrdStargegy = recorder;
    // With a last play time of 0 Init must not ask for a reward, or the record below would have a
    // third entry.
    player().lastPlayTime = "0";
    OfflineRewardMgr::S().Init();

    const auto now = static_cast<int64_t>((WallClock::Now() - DateTime::UnixEpoch()).TotalSeconds());
    for (const int absence : {119, 120, 10800}) {
        player().lastPlayTime = std::to_string(now - absence);
        OfflineRewardMgr::S().OnResume();
    }
    // An absence of 119 is too short to ask, 120 is asked as it is, and 10800 is cut to 120.
    EXPECT_EQ(recorder->asked, (std::vector<double>{120, 120}));
}

} // namespace
} // namespace Moxhaven::Game
