/*
 * Fights battles through the interface, from choosing a level or a task to the panel the battle
 * returns to. Each test opens the way to SendDisciplesPanel, and Fight takes over from there: it
 * sets the force, sends the disciples, brings about the wanted ending and checks that the battle
 * cleans up after itself. What an ending pays is then read from the player, the first disciple,
 * the chapters and the board. The remaining tests look at the layout of the battle screen and at
 * the chapter panels.
 */
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets.h"
#include "game/model/saved/clan_data.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/challenge/chapter_mgr.h"
#include "support/battle_fixture.h"
#include "support/fit_ways.h"

namespace Moxhaven::Game {
namespace {

// The last two endings need enemies that cannot be beaten, and GivenUp is the one that skips the
// settlement.
enum class Ending { Won, Lost, TimedOut, GivenUp };

/// Battles as the player meets them, by taps.
class ChallengeTest : public BattleFixture {
protected:
    static ChapterMgr& chapters() { return *managers().chapterMgr(); }

    void OpenClans() {
        UIMgr::S().OpenPanel(UIID::ChallengePanel);
        game().Wait(1);
    }

    /// From the dispatch panel to wherever the battle leads back to. `shownExp` is expected in the settlement.
    void Fight(Ending ending, int shownExp) {
        // With half force the disciples fall. The other endings use 500, so ours stay alive until
        // the enemies are beaten, the time is up or the player leaves.
        SetForce(ending == Ending::Lost ? 0.5f : 500);
        game().TapWhenReady("SendDisciplesPanel/AutoSelectedBtn");
        game().TapWhenReady("SendDisciplesPanel/AcceptBtn");
        // Has to follow the send-off, because the enemies to strengthen are those of the battle
        // that has just begun.
        if (ending == Ending::TimedOut || ending == Ending::GivenUp) MakeUnbeatable(battle().EnemyCharacterList());

        if (ending == Ending::GivenUp) {
            game().TapWhenReady("CombatInterfacePanel/CloseBtn");
            game().TapWhenReady("LogPanel/AcceptBtn");
        } else {
            // A failed ASSERT leaves Fight but not the test that called it. The limit of 32 must
            // also cover a battle that runs out its full time.
            ASSERT_TRUE(game().WaitUntil([] { return IsShown("CombatSettlementPanel"); }, 32));
            game().Expect("CombatSettlementPanel/Value", "+" + std::to_string(shownExp));
            game().TapWhenReady("CombatSettlementPanel/ExitBtn");
            // Losing and timing out end with the settlement; a win brings the reward panel after
            // it, which must be closed before the next tap can land.
            if (ending == Ending::Won) {
                game().Wait(2); // Until the settlement is long gone.
                game().TapWhenReady("RewardPanel/CloseBtn");
            }
        }
        game().Wait(1);
        EXPECT_FALSE(IsShown("CombatInterfacePanel"));
        EXPECT_TRUE(battle().OurCharacterList().empty());
        // A time scale left changed would alter the pace of everything after the battle.
        EXPECT_EQ(Time::timeScale(), 1);
    }

    /// All that the first disciple has ever gained shows in these two.
    static std::pair<int, int> Progress() {
        const CharacterItemPtr first =
            managers().characterMgr()->CharacterControllerList()[0]->characterModel().characterItem();
        // Pairs compare by level first and then by experience, so a rise that starts the
        // experience over still counts as more: {2, 0} is greater than {1, 90}.
        return {first->level, first->curExp};
    }
};

TEST_F(ChallengeTest, ALevelPaysAndIsPassedOnlyWhenWon) {
    // A fifth of the level's experience is expected per disciple, and whole-number division drops
    // the remainder.
    const int share = chapters().GetLevelInfo(1, 101)->GetExpRoleReward() / 5;
    const int64_t coins = player().GetCoinNum();
    const auto before = Progress();
    OpenClans();
    game().TapWhenReady("ChallengePanel/Gaibang/ChallengeBtn");

    // Won comes last, because it passes the level. The checks at the top of each round prove that
    // the ending before it, a failed one, changed neither coins nor experience.
    for (const Ending ending : {Ending::Lost, Ending::TimedOut, Ending::GivenUp, Ending::Won}) {
        EXPECT_EQ(player().GetCoinNum(), coins);
        EXPECT_EQ(Progress(), before);
        game().TapWhenReady("GaibangPanel/Level1");
        game().TapWhenReady("IdentifyChallengesPanel/ChallengeBtn");
        Fight(ending, ending == Ending::Won ? share : 0);
    }
    EXPECT_EQ(player().GetCoinNum(), coins + chapters().GetLevelInfo(1, 101)->levelRewardList[0].count);
    EXPECT_GT(Progress(), before);
    EXPECT_TRUE(IsShown("GaibangPanel/Level1/Over") && IsShown("GaibangPanel/Level2/Battle"));

    game().TapWhenReady("ChallengeBattlePanel/CloseBtn");
    game().Expect("ChallengePanel/Gaibang", "10.00%");
    game().TapWhenReady("ChallengePanel/CloseBtn");
    game().Wait(1);
    EXPECT_TRUE(IsShown("MainMenuPanel"));

    // Nothing gets a chance to save on the way out, so the progress must have been stored when the
    // level was won. It names the next level to play, 102 after 101.
    RestartWithoutQuitting();
    EXPECT_EQ(chapters().GetLevelProgressLevelID(1), 102);
}

TEST_F(ChallengeTest, ATaskPaysHalfItsExperienceWhenLostAndStaysWhenGivenUp) {
    constexpr int kTask = 9001;
    CommonTaskMgr& board = *managers().commonTaskMgr();
    for (const Ending ending : {Ending::GivenUp, Ending::Lost, Ending::TimedOut, Ending::Won}) {
        // A given-up task is still on the board for the next round; after the other endings it is
        // gone and has to be generated again.
        if (!board.IsTaskExist(kTask)) board.GenerateTask(kTask, SimGameTaskType::Battle, 0, 0);
        // This pointer keeps the task's info readable after the board has dropped it.
        const SimGameTaskPtr task = board.GetSimGameTask(kTask);
        const int64_t coins = player().GetCoinNum();
        const bool won = ending == Ending::Won;

        UIMgr::S().OpenPanel(UIID::SendDisciplesPanel, Args{PanelType::Task, task});
        // A lost or timed-out battle shows half the experience, rounded down. For GivenUp the
        // number is not looked at, since no settlement appears.
        Fight(ending, task->info().expReward / (won ? 1 : 2));
        // Two truths are compared: the very same task is still on the board exactly when the
        // battle was given up.
        EXPECT_EQ(board.GetSimGameTask(kTask) == task, ending == Ending::GivenUp);
        EXPECT_EQ(player().GetCoinNum() - coins, won ? task->info().GetRewardValue(0) : 0);
        EXPECT_TRUE(IsShown("MainMenuPanel"));
    }
}

TEST_F(ChallengeTest, TheBattleStandsStillWhileThePlayerThinksOfGivingUp) {
    OpenClans();
    for (const char* button :
         {"ChallengePanel/Gaibang/ChallengeBtn", "GaibangPanel/Level1", "IdentifyChallengesPanel/ChallengeBtn",
          "SendDisciplesPanel/AutoSelectedBtn", "SendDisciplesPanel/AcceptBtn", "CombatInterfacePanel/CloseBtn"})
        game().TapWhenReady(button);
    game().Wait(0.1);
    const Ref<Text> clock = game().Find("CombatInterfacePanel/CombatTime").GetComponent<Text>();
    const std::string stoppedAt = clock->text();
    // Waits longer than the 32 in which Fight expects a timed-out battle to be over, so a clock
    // that kept running would be noticed.
    game().Wait(40);
    EXPECT_EQ(clock->text(), stoppedAt);

    game().TapWhenReady("LogPanel/RefuseBtn");
    game().Wait(2);
    // The clock counts down and is compared as text, which orders times correctly as long as the
    // text keeps its width.
    EXPECT_LT(clock->text(), stoppedAt);
}

TEST_F(ChallengeTest, TheLongestNameTheSectCanTakeCanBeReadOverItsSide) {
    clan().SetClanName("天下第一无敌大门");
    OpenClans();
    for (const char* button :
         {"ChallengePanel/Gaibang/ChallengeBtn", "GaibangPanel/Level1", "IdentifyChallengesPanel/ChallengeBtn",
          "SendDisciplesPanel/AutoSelectedBtn", "SendDisciplesPanel/AcceptBtn"})
        game().TapWhenReady(button);
    game().Wait(0.5);
    // The helper returns its findings as text, so a failure prints them and an empty string means
    // that it found none.
    EXPECT_EQ(FaultsNaming({"天下第一无敌大门"}, "the battle"), "");
}

TEST_F(ChallengeTest, TheWholeBattleAreaShowsBetweenTheSidesAndTheRecordOnEveryShapeOfScreen) {
    // The design shape, a narrow tall one at 3:7 and a squat one at 3:4. The first element is
    // spelled as a pair, and the other two take its type.
    for (const auto& [width, height] :
         {std::pair{Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT}, {720, 1680}, {960, 1280}}) {
        Screen::SetSize(width, height);
        OpenClans();
        for (const char* button :
             {"ChallengePanel/Gaibang/ChallengeBtn", "GaibangPanel/Level1", "IdentifyChallengesPanel/ChallengeBtn",
              "SendDisciplesPanel/AutoSelectedBtn", "SendDisciplesPanel/AcceptBtn"})
            game().TapWhenReady(button);
        game().Wait(1);
        // Whoever stands at the area's back reaches as high as the tallest of ours, and a fallen head lies a head's
        // breadth beyond the sides: all of it shows between the sides' bars above and the record below.
        float tallest = 0;
        for (const auto& fighter : battle().OurCharacterList()) {
            const Vec2 head = fighter->characterView()->GetComponentInChildren<Skeleton>()->BonePosition("head");
            // Measures the head bone from the fighter's own feet, so where someone stands on the
            // field does not matter.
            tallest = std::max(tallest, head.y - fighter->GetPosition().y);
        }
        constexpr Vec2 kHead{0.45f, 0.5f};
        constexpr float kFeetDepth = 0.31f;
        const Camera& camera = *Camera::Main();
        // Widens the area by a head's breadth to the left and by the depth of the feet downwards.
        // The opposite corner goes as far to the right, and up by the tallest head plus 0.5: a
        // height of 1.6 adds 2.1.
        const Vec2 low = camera.WorldToScreenPoint(BattleFieldMgr::BattleAreaLeftBottom - Vec2{kHead.x, kFeetDepth});
        const Vec2 high =
            camera.WorldToScreenPoint(BattleFieldMgr::BattleAreaRightTop + Vec2{kHead.x, tallest + kHead.y});
        const Rect sides = UiRect::Of(game().Find("CombatInterfacePanel/Sides")).screenRect();
        // The title may reach above the record it belongs to, so the higher top edge of the two is
        // the limit.
        const float record =
            std::max(UiRect::Of(game().Find("CombatInterfacePanel/Record")).screenRect().max().y,
                     UiRect::Of(game().Find("CombatInterfacePanel/Record/Title")).screenRect().max().y);
        // Guards the measurement itself: a height near zero would make the check against the bars
        // above too easy to meet.
        EXPECT_GT(tallest, 1) << height;
        EXPECT_GT(low.x, 0) << width;
        EXPECT_LT(high.x, Screen::size().x) << width;
        // Screen coordinates grow upwards here, so the area must end below the lower edge of the
        // bars and begin above the upper edge of the record.
        EXPECT_LT(high.y, sides.min().y) << height;
        EXPECT_GT(low.y, record) << height;

        // Leaves battle, chapter and challenge panels from the innermost outwards, so that the
        // next shape starts from the same place.
        game().TapWhenReady("CombatInterfacePanel/CloseBtn");
        game().TapWhenReady("LogPanel/AcceptBtn");
        game().TapWhenReady("ChallengeBattlePanel/CloseBtn");
        game().TapWhenReady("ChallengePanel/CloseBtn");
        game().Wait(1);
    }
    // The size is shared by the whole process; without this, later tests would run at 960 by 1280.
    Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
}

TEST_F(ChallengeTest, ChaptersOpenInOrderAndEveryMapBringsItsNextLevelIntoReach) {
    OpenClans();
    for (const ChapterConfigInfo* chapter : chapters().GetAllChapterInfo()) {
        const std::string clan = EnumName(chapter->clanType);
        const int id = chapter->chapterId;
        int number = 0;
        for (const auto& [levelId, level] : *chapters().GetAllLevelConfigInfo(id)) {
            // Asked before the level is passed, so the next chapter must stay locked even while
            // the last level is still open. The last chapter has no successor to ask about.
            if (chapters().GetChapterInfo(id + 1)) EXPECT_FALSE(chapters().JudgeChapterIsUnlock(id + 1));
            // The increment stands on the left of the or, so it happens every round. Chapter 1
            // taps each of its levels, while chapter 3, for example, taps its third, which spreads
            // the tapping over the maps at little cost.
            if (++number == id || id == 1) {
                UIMgr::S().OpenPanel(UIID::ChallengePanel, Args{chapter->clanType});
                game().TapWhenReady(clan + "Panel/Level" + std::to_string(number), 2);
                game().TapWhenReady("IdentifyChallengesPanel/CloseBtn");
                game().TapWhenReady("ChallengeBattlePanel/CloseBtn");
                game().Wait(1);
            }
            chapters().PassCheckpoint(id, levelId);
            // Passing the same level again must not count twice: the progress is still the number
            // of levels passed so far.
            chapters().PassCheckpoint(id, levelId);
            ASSERT_EQ(chapters().GetLevelProgressNumber(id), number);
        }
        EXPECT_TRUE(IsShown("ChallengePanel/" + clan + "/CompletedImg"));
    }
}

TEST_F(ChallengeTest, TheDetailsShowTheCountOfThePrizeThatTheyPicture) {
    // A copy, so that the changes below do not reach the shared level table.
    LevelConfigInfo level = *chapters().GetLevelInfo(1, 101);
    using enum RewardItemType;
    level.levelRewardList = {{Coin, 0, 100}, {Kongfu, 1001, 2}, {Exp_Role, 0, 50}};
    const auto show = [&] {
        // The panel gets the address of the local copy and so shows what the list holds at each
        // call.
        UIMgr::S().OpenPanel(UIID::IdentifyChallengesPanel, Args{chapters().GetChapterInfo(1), &std::as_const(level)});
        game().Wait(1);
    };
    show();
    // Neither the first entry nor the largest count is shown: the scroll is the one pictured, and
    // its 2 must stand beside it.
    game().Expect("IdentifyChallengesPanel/Count", "2");
    EXPECT_TRUE(IsShown("IdentifyChallengesPanel/KungName"));

    level.levelRewardList.clear();
    show();
    EXPECT_FALSE(IsShown("IdentifyChallengesPanel/Reward"));
}

} // namespace
} // namespace Moxhaven::Game
