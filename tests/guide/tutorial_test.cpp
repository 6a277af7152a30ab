/*
 * Boots the whole game through a Driver and plays its guides to the end, undisturbed or cut short
 * by quits, kills, stray taps and lost battles. The console is the tests' view of the guides:
 * Record turns its lines into the last step seen, the guides begun and finished, and the targets
 * missed. PlayInterruptedBy uses the steps not seen before to time its interruptions. A relaunch
 * opens the same temporary folder, so progress carries over from one game to the next within a
 * test.
 */
#include "base/random.h"
#include "base/text.h"
#include "dev/driver.h"
#include "dev/node_query.h"
#include "dev/script_player.h"
#include "dev/tutorial_player.h"
#include "engine/input/collider.h"
#include "engine/input/pan_zoom.h"
#include "engine/render/camera.h"
#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/camera/main_camera.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "guide/engine/guide_mgr.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace Moxhaven::Game {
namespace {

// ExpectAWholeSect wants guides 1 to 20 finished. Later ones, such as 21 or 32, are set off in
// these tests by a facility, a find or an event.
constexpr int kLastFirstGuide = 20;

class TutorialTest : public testing::Test, public Object {
protected:
    void SetUp() override {
        // Listening begins before the first launch, so the lines written while booting are
        // recorded too. It is set up once, and the tests count on it across relaunches.
        Console::AddListener({this, &TutorialTest::Record});
        Launch(Driver::Options().now);
    }

    // Ends the running game, if there is one, and boots another on the same folder. It does not
    // call Quit, so on its own it stands for a kill.
    void Launch(DateTime now) {
        m_Driver.reset();
        m_Driver.emplace(Driver::Options{.dataDir = m_Folder.path(), .now = now});
        m_Driver->Boot();
    }
    void Play(std::string_view lines) { ScriptPlayer(*m_Driver, {}).Play(lines); }
    void PlayThrough(int guide) { TutorialPlayer::PlayThrough(*m_Driver, guide); }
    static bool IsShown(std::string_view path) { return NodeQuery::IsShown(path); }

    /// Plays through a guide, calling `interrupt` once when each step has begun and once when it has ended.
    void PlayInterruptedBy(const Action& interrupt, int guide = kLastFirstGuide) {
        // The cap lets a stuck guide end in a failed expectation instead of an endless loop.
        for (int move = 0; move < 3000 && !GuideMgr::IsGuideFinish(guide); ++move) {
            TutorialPlayer::Move(*m_Driver);
            // The flag is cleared before the interruption runs. A new step logged during the
            // relaunch sets it again, and so gets its own interruption after the next move.
            if (std::exchange(m_HasReachedNewGround, false)) interrupt();
        }
    }

    // The next game starts at the time the clock shows after the quit, not at the default time
    // that SetUp uses.
    void QuitAndLaunch() {
        m_Driver->Quit();
        Launch(WallClock::Now());
    }

    /// Gives the sect what the lessons on kungfu, arms and challenges wait for.
    void Prosper() {
        Play("facility Lobby 2");
        // Guide 25 comes with the lobby's second level. It is played out before the next upgrade
        // and the gifts, so that it does not stand in the way of the lessons they bring.
        PlayThrough(25);
        Play("facility Lobby 4\nenrol 3 30\ngive Kongfu|1001|1 Arms|101|1");
    }

    void ExpectAWholeSect() {
        m_Driver->Wait(5, 0.1);
        // A failed ASSERT leaves only this helper: the checks below are skipped, but the calling
        // test runs on. The message names the last step logged, which is where the play got stuck.
        ASSERT_TRUE(GuideMgr::IsGuideFinish(kLastFirstGuide)) << m_LastStep;
        for (int guide = 1; guide < kLastFirstGuide; ++guide) EXPECT_TRUE(GuideMgr::IsGuideFinish(guide)) << guide;
        EXPECT_GE(MainGameMgr::S().characterMgr()->GetCharacterCount(), 2);
        for (const FacilityType type :
             {FacilityType::Lobby, FacilityType::LivableRoomEast1, FacilityType::LivableRoomEast2,
              FacilityType::Kitchen, FacilityType::Warehouse}) {
            EXPECT_EQ(MainGameMgr::S().facilityMgr()->GetFacilityState(type), FacilityState::Unlocked)
                << EnumName(type);
        }
        EXPECT_TRUE(IsShown("MainMenuPanel"));
    }

    /// Moves until these guides have finished, or for a virtual half hour.
    void PlayUntilFinished(std::initializer_list<int> guides) {
        // Guides finished before the call count as well, and the order of the list does not
        // matter. Running out of moves is not reported here; the caller notices it by comparing
        // TakeGuidesRun.
        const auto isOver = [&] { return std::ranges::all_of(guides, GuideMgr::IsGuideFinish); };
        for (int move = 0; move < 2500 && !isOver(); ++move) TutorialPlayer::Move(*m_Driver);
    }

    /// The guides begun and finished since the last call: "+21 -21", and "+21!" for one begun in a battle.
    std::string TakeGuidesRun() { return Join(std::exchange(m_GuidesRun, {}), " "); }

    std::optional<Driver> m_Driver;
    std::vector<std::string> m_MissedTargets;
    // Changes only in a test that registers for the battle events itself. Elsewhere it stays false
    // and no guide is marked with "!".
    bool m_IsInBattle = false;

private:
    void Record(Console::Severity, std::string_view line) {
        if (line.starts_with("引导按钮为空") || line.starts_with("The guide finds nothing"))
            m_MissedTargets.emplace_back(line);
        // The prefix has 13 characters and the one for a finish 14, so "#Guide Start:21" is kept
        // as "+21" and "#Guide Finish:21" as "-21".
        if (line.starts_with("#Guide Start:"))
            m_GuidesRun.push_back("+" + std::string(line.substr(13)) + (m_IsInBattle ? "!" : ""));
        if (line.starts_with("#Guide Finish:")) m_GuidesRun.push_back("-" + std::string(line.substr(14)));
        if (!line.starts_with("#GuideStep")) return;
        m_LastStep = line;
        // emplace reports true only for a line not seen before in this test. A step repeated after
        // a relaunch therefore causes no second interruption, which could otherwise send the guide
        // back again and again. The |= keeps the flag set when an old line follows a new one
        // within the same move.
        m_HasReachedNewGround |= m_StepLines.emplace(line).second;
    }

    TemporaryFolder m_Folder;
    std::set<std::string> m_StepLines;
    std::vector<std::string> m_GuidesRun;
    std::string m_LastStep;
    bool m_HasReachedNewGround = false;
};

TEST_F(TutorialTest, EveryGuideFindsWhatItPointsAt) {
    PlayThrough(kLastFirstGuide);
    ExpectAWholeSect();

    Prosper();
    for (const int guide : {27, 28, 29}) PlayThrough(guide);
    while (!IsShown("ChallengePanel") && !IsShown("ChallengeBattlePanel")) TutorialPlayer::Move(*m_Driver);

    // It closes the challenge panel, which alone would have brought the menu back.
    EventSystem::S().Send(EventID::OnFoodNotEnoughTrigger_IntroduceTrigger);
    PlayThrough(32);
    EXPECT_TRUE(IsShown("MainMenuPanel"));
    // The list has been growing since the first boot, so this covers the whole run. Comparing it
    // with an empty vector prints the missed targets on failure, not just their number.
    EXPECT_EQ(m_MissedTargets, std::vector<std::string>());
}

TEST_F(TutorialTest, TheLessonOnGatheringPointsAtTheBubbleWhereverTheHudMovedIt) {
    PlayThrough(6);
    // The player has left the tree's bubble under the side buttons when the lesson on wood begins.
    const Ref<Node> bubble = NodeQuery::Find("Sect/WorkPlaces/WuWood/Bubble").at(0);
    const Camera& camera = *Camera::Main();
    // Worked out afresh at each call, because both the view and the bubble move during the test.
    const auto onScreen = [&] {
        const Rect bounds = bubble->GetComponent<Collider>()->bounds();
        return Rect::FromCorners(camera.WorldToScreenPoint(bounds.min()), camera.WorldToScreenPoint(bounds.max()));
    };
    const Rect side = NodeQuery::ScreenRect(*NodeQuery::Find("MainMenuPanel/Side").at(0));
    PanZoomCamera& view = Require(MainGameMgr::S().mainCamera()->GetComponent<PanZoomCamera>());
    // Shifts the view by the distance in the world from the side buttons to the bubble. If the
    // bubble is at x = 5 and the buttons cover x = 8, the view moves by -3, which makes the
    // bubble's old place appear 3 further right, under the buttons.
    view.LookAt(camera.node().position().xy() + camera.ScreenToWorldPoint(onScreen().center()) -
                camera.ScreenToWorldPoint(side.center()));
    m_Driver->Wait(0.1);
    // The bubble's old place is now behind the buttons, so having no overlap means that the bubble
    // itself has moved.
    ASSERT_FALSE(side.Overlaps(onScreen())) << "it stands aside";
    for (int move = 0; move < 600 && !IsShown("MaskClickWorldPanel"); ++move) TutorialPlayer::Move(*m_Driver);
    ASSERT_TRUE(IsShown("MaskClickWorldPanel"));
    m_Driver->Wait(2);
    const Rect hole = NodeQuery::ScreenRect(*NodeQuery::Find("MaskClickWorldPanel/TargetRect").at(0));
    // The hole has to lie over the place the bubble moved to, not the one it started from. Only
    // the hole's centre is compared, so the two may differ in size.
    EXPECT_TRUE(onScreen().Contains(hole.center()))
        << "the hole at " << hole.center().x << "," << hole.center().y << ", the bubble at " << onScreen().x << ","
        << onScreen().y << " " << onScreen().width << "x" << onScreen().height;
    PlayThrough(8); // A press in the hole reaches the bubble.
}

TEST_F(TutorialTest, SurvivesAQuitAtEveryStep) {
    PlayInterruptedBy([this] { QuitAndLaunch(); });
    ExpectAWholeSect();
}

TEST_F(TutorialTest, SurvivesAKillAtEveryStep) {
    // Without the Quit of the test above, the new game has to go on from what was saved before the
    // end came.
    PlayInterruptedBy([this] { Launch(WallClock::Now()); });
    ExpectAWholeSect();
}

TEST_F(TutorialTest, SurvivesWildTapsWhileItHasTheScreen) {
    PlayInterruptedBy([this] {
        // At most 40 taps, 0.05 seconds apart, make about two seconds of tapping for each new
        // step. They stop as soon as the guide leaves the screen, so that they do not go on into
        // free play.
        for (int tap = 0; tap < 40 && TutorialPlayer::IsOnScreen(); ++tap) {
            m_Driver->TapAt(Vec2{Random::Value(), Random::Value()} * Screen::size());
            m_Driver->Wait(0.05);
        }
    });
    ExpectAWholeSect();
}

TEST_F(TutorialTest, GoesOnAfterTheFirstBattleIsLost) {
    // Starts as false. The callback holds its own share, so the flag stays valid even if the
    // registration outlives the test's body.
    const auto isLost = std::make_shared<bool>();
    EventSystem::S().Register(EventID::OnBattleFailed, {this, [isLost] { *isLost = true; }});
    PlayThrough(17);
    Play("wait-for CombatInterfacePanel\nwait 1");
    // So much health puts victory out of reach. It is set after the combat panel has appeared,
    // when the enemies are on the field to be found.
    for (const auto& thief : MainGameMgr::S().battleFieldMgr()->EnemyCharacterList())
        thief->characterModel().SetHp(1e12);
    PlayThrough(kLastFirstGuide);
    // Without this the test could pass on a battle that was won after all.
    EXPECT_TRUE(*isLost);
    ExpectAWholeSect();
}

TEST_F(TutorialTest, GoesOnAfterTheFirstBattleIsGivenUp) {
    PlayThrough(17);
    Play("wait-tap CombatInterfacePanel/CloseBtn\nwait-tap LogPanel/AcceptBtn\nwait 2");
    // The relaunch comes on top of the surrender, so the guides after 17 have to recover from
    // both.
    QuitAndLaunch();
    PlayThrough(kLastFirstGuide);
    ExpectAWholeSect();
}

TEST_F(TutorialTest, AFacilitysLessonWaitsForTheLessonOnScreenAndStartsOnce) {
    PlayThrough(kLastFirstGuide);
    EventSystem::S().Send(EventID::OnFoodNotEnoughTrigger_IntroduceTrigger);
    Play("wait-for StoryPanel");
    // Throws away the "+32" already recorded, which is why the expected text below opens with a
    // bare "-32".
    TakeGuidesRun();
    Play("facility Baicaohu 1\nfacility PracticeFieldWest 1\nfacility KongfuLibrary 1\nfacility ForgeHouse 1");
    PlayUntilFinished({32, 21, 22, 23, 24});
    // The four lessons come in the order in which their facilities were raised, and a lesson
    // started twice would show a second "+".
    EXPECT_EQ(TakeGuidesRun(), "-32 +21 -21 +22 -22 +23 -23 +24 -24");
}

TEST_F(TutorialTest, AFacilitysLessonLostToAQuitStartsAtTheNextLaunch) {
    PlayThrough(kLastFirstGuide);
    TakeGuidesRun();
    // When the game ends, the library's lesson is under way and the ponds' lesson waits behind it.
    EventSystem::S().Send(EventID::OnFoodNotEnoughTrigger_IntroduceTrigger);
    Play("wait-for StoryPanel\nfacility KongfuLibrary 1");
    PlayThrough(32);
    Play("wait-for StoryWithCircleMaskPanel\nfacility Baicaohu 1");
    // There is a "+23" without its "-23", and no 21 at all: one lesson is cut short and the other
    // has not begun.
    ASSERT_EQ(TakeGuidesRun(), "+32 -32 +23");
    QuitAndLaunch();
    PlayUntilFinished({21, 23});
    // Guide 23 starts over because it never finished, and 21 follows, although neither facility is
    // raised again after the launch.
    EXPECT_EQ(TakeGuidesRun(), "+23 -23 +21 -21");
}

TEST_F(TutorialTest, ALessonThatFallsDueInABattleStartsOnceAfterIt) {
    EventSystem::S().Register(EventID::OnEnterBattle, {this, [this] { m_IsInBattle = true; }});
    EventSystem::S().Register(EventID::OnExitBattle, {this, [this] { m_IsInBattle = false; }});
    PlayThrough(kLastFirstGuide);
    Play("facility Lobby 2");
    PlayThrough(25);
    // Whichever task the board draws first: at the lobby's second level one asks for up to four of level 10.
    Play("wait-tap RewardPanel/CloseBtn\nenrol 4 10\nwait 200\nwait-tap MainMenuPanel/BulletinBoardBtn\n"
         "wait-tap BulletinBoardPanel/FuncBtn\nwait-tap BulletinBoardPanel/GoToBtn\n"
         "wait-tap SendDisciplesPanel/AutoSelectedBtn\nwait-tap SendDisciplesPanel/AcceptBtn\n"
         "wait-for CombatInterfacePanel 60");
    TakeGuidesRun();
    ASSERT_TRUE(m_IsInBattle);
    // The lesson on challenges falls due, and then, whatever the task pays, the one on kungfu: they start in that
    // order.
    Play("enrol 1 9\nfacility Lobby 3\nwait 1\ngive Kongfu|1001|1");

    // The lesson on challenges ends as its disciples set out.
    PlayThrough(29);
    Play("wait-for CombatInterfacePanel");
    ASSERT_TRUE(m_IsInBattle);
    Play("enrol 1 30\ngive Kongfu|1001|1 Arms|101|1 Kongfu|1001|1\nexperience 1 100000");
    Play("facility Baicaohu 1\nfacility PracticeFieldWest 1\nfacility KongfuLibrary 1\nfacility ForgeHouse 1");
    PlayUntilFinished({21, 22, 23, 24, 27, 28});
    // A guide begun between the two battle events would read "+21!" here, so the text also shows
    // that each one waited for the battle to end.
    EXPECT_EQ(TakeGuidesRun(), "+29 -29 +27 -27 +28 -28 +21 -21 +22 -22 +23 -23 +24 -24");
}

TEST_F(TutorialTest, TheUpgradeOfTheLobbyThatOpensPondsAndChallengesTeachesThemInTurn) {
    PlayThrough(kLastFirstGuide);
    // With these disciples already enrolled, the single upgrade below makes both lessons fall due
    // together.
    Play("enrol 3 9");
    TakeGuidesRun();
    Play("facility Lobby 2");
    PlayUntilFinished({25, 29});
    EXPECT_EQ(TakeGuidesRun(), "+25 -25 +29 -29");
}

TEST_F(TutorialTest, TheLessonsOnKungfuAndArmsSurviveAQuitAtEveryStep) {
    PlayThrough(kLastFirstGuide);
    Prosper();
    const auto quitAndLoot = [this] {
        QuitAndLaunch();
        // An interrupted lesson begins again with the next find.
        Play("wait-for MainMenuPanel\ngive Kongfu|1001|1 Arms|101|1");
    };
    for (const int guide : {27, 28}) {
        // The guides played earlier have left the flag for new ground set, so the first
        // interruption follows the very first move.
        PlayInterruptedBy(quitAndLoot, guide);
        EXPECT_TRUE(GuideMgr::IsGuideFinish(guide)) << guide;
    }
}

} // namespace
} // namespace Moxhaven::Game
