/*
 * Plays the sect's bulletin board through the life of its tasks: offering, sending disciples,
 * finishing, claiming and restoring from the save. Tests put a task up with Post or by letting the
 * board refresh, run it with the disciples' controllers, and compare the live board, the saved
 * board, the player's stores and the panels. A restart rebuilds the live board from the save, so
 * what a test wants restored must be in savedBoard() before it calls Restart.
 */
#include "game/tasks/bulletin/task_collectable_item.h"
#include "game/tasks/rewards/rewards.h"
#include "support/task_test.h"

#include <set>

namespace Moxhaven::Game {
namespace {

using BulletinBoard = TaskTest;

constexpr int kThief = 9001, kToll = 1001, kHens = 1002;

TEST_F(BulletinBoard, OffersDistinctTasksOfTheLobbysLevelOnceTheTutorialAllows) {
    Build(FacilityType::Lobby, 2);
    SetGuideFinished(17, false);
    Pass(165);
    ASSERT_EQ(board().CurTaskList().size(), 1u);
    EXPECT_TRUE(board().IsTaskExist(kThief));

    ClearBoard();
    SetGuideFinished(17, true);
    // This refresh comes right after the one that offered kThief, so it must add nothing although
    // the guide now permits more.
    board().RefreshTask();
    EXPECT_TRUE(board().CurTaskList().empty()) << "the last refresh is too recent";
    Pass(165);
    std::set<int> offered;
    for (const SimGameTaskPtr& task : board().CurTaskList()) {
        EXPECT_EQ(task->info().needHomeLevel, 2);
        offered.insert(task->TaskId());
    }
    // The set drops repeats, so three ids together with three saved tasks mean that no task was
    // offered twice.
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(savedBoard().taskList.size(), 3u);
}

TEST_F(BulletinBoard, TheDailyLimitStopsThePanelsRefillUntilTomorrow) {
    SetGuideFinished(17, true);
    savedBoard().SetFinishedTaskCount(12);
    // The clock moves on first, because a refresh too soon after the last one leaves the board
    // empty anyway and would hide the effect of the limit.
    WallClock::UseVirtual(WallClock::Now().AddMinutes(5));
    board().RefreshTask();
    EXPECT_TRUE(board().CurTaskList().empty());
    Open(UIID::BulletinBoardPanel);
    EXPECT_TRUE(IsShown("NoTaskImg"));

    WallClock::UseVirtual(WallClock::Now().AddDays(1));
    board().RefreshTask();
    // The refresh on the next day sets the count of 12 back to 0 before it offers tasks; otherwise
    // the limit would hold for good.
    EXPECT_EQ(savedBoard().finishedTaskCount, 0);
    EXPECT_EQ(board().CurTaskList().size(), 2u);
}

TEST_F(BulletinBoard, ARestartKeepsARunningTaskWithoutCountingItAndDropsWhatCannotBePlayed) {
    const CharacterItemPtr disciple = Enrol();
    const SimGameTaskPtr task = Post(kToll);
    task->RecordDiscipleID({{disciple->id, disciple}});
    task->ExecuteTask({ControllerOf(disciple)});
    // These two entries go straight into the save, past the live board, so that the restart is the
    // first to meet them: one id has no task info, the other is of the Progress type.
    savedBoard().taskList.push_back({{.taskId = 424242, .taskType = SimGameTaskType::Battle}});
    savedBoard().taskList.push_back({{.taskId = 2001, .taskType = SimGameTaskType::Progress}});
    Restart();

    // Three entries were saved, but the count stands at one: a restart that counted each entry it
    // reads would show at least three.
    EXPECT_EQ(savedBoard().finishedTaskCount, 1);
    EXPECT_EQ(board().GetSimGameTask(kToll)->GetCurTaskState(), TaskState::Running);
    EXPECT_EQ(board().GetSimGameTask(kToll)->GetRecordCharacterController().size(), 1u);
    EXPECT_TRUE(WasLogged("Task info not found, id: 424242"));
    EXPECT_FALSE(savedBoard().IsTaskExist(424242));
    EXPECT_FALSE(savedBoard().IsTaskExist(2001));
}

TEST_F(BulletinBoard, OnlyThoseOfTheLatestAttemptArePaid) {
    const CharacterItemPtr quitter = EnrolAtLevel(5), loser = EnrolAtLevel(5), winner = EnrolAtLevel(5);
    const int64_t coins = player().GetCoinNum();

    SimGameTaskPtr task = Post(kThief);
    task->ExecuteTask({ControllerOf(quitter)});
    // The second send-off replaces the first party, so the quitter has no share in either payment
    // below.
    task->ExecuteTask({ControllerOf(loser)});
    board().RemoveTask(kThief);
    // The shared pointer keeps the task usable after its removal from the board. A lost claim pays
    // 22, half of 45 rounded down, gives no coins and sets the loser's task id back to -1.
    task->ClaimReward(false);
    EXPECT_EQ(loser->GetCurTaskId(), -1);
    EXPECT_EQ(player().GetCoinNum(), coins);

    task = Post(kThief);
    task->ExecuteTask({ControllerOf(winner)});
    board().SetTaskFinished(kThief, TaskState::Finished);
    board().ClaimReward(kThief);
    // The board has already claimed this task, so claiming again through the pointer must add
    // nothing: the winner keeps 45 and the coins rise by 120 once.
    task->ClaimReward(true);

    EXPECT_EQ(quitter->curExp, 0);
    EXPECT_EQ(loser->curExp, 22);
    EXPECT_EQ(winner->curExp, 45);
    EXPECT_EQ(player().GetCoinNum(), coins + 120);
    EXPECT_TRUE(savedBoard().taskList.empty());
}

TEST_F(BulletinBoard, AWinPaysOneRewardAndAnnouncesWhatItPaid) {
    std::vector<RewardList> announced;
    EventSystem::S().Register(EventID::OnReciveRewardList,
                              [&](int, const Args& param) { announced.push_back(param.Get<RewardList>(0)); });
    const SimGameTaskPtr task = Post(kToll);
    // Swaps in new offers, wins, and returns the list announced last. The event has to come even
    // when nothing is paid, because back() needs an element and the very first win has no offers.
    const auto win = [&](const std::vector<std::string>& offers) {
        task->info().itemRewards.clear();
        for (const std::string& offer : offers) task->info().itemRewards.emplace_back(offer, true);
        task->ClaimReward(true);
        return announced.back();
    };

    EXPECT_TRUE(win({}).empty());
    EXPECT_TRUE(win({"Arms|101|1|5"}).empty());
    EXPECT_EQ(Held(ArmsItem(ArmsType::ShaZhuDao, Step::One)), 0);
    // Of two offers one is paid, so the announced list is checked at its first entry.
    EXPECT_EQ(win({"Coin|7_90", "Food|3"}).at(0)->Count(), 7);

    std::set<int> counts;
    int total = 0;
    for (int i = 0; i < 40; ++i) {
        const int count = win({"Coin|50|0", "Item|1001|1_3|70"}).at(0)->Count();
        counts.insert(count);
        total += count;
    }
    // A coin payment would put 50 into the set, so these three counts show that the item was drawn
    // each time and that 1_3 includes both ends. If the draw is even, forty wins miss one of the
    // counts about three times in ten million runs.
    EXPECT_EQ(counts, (std::set{1, 2, 3}));
    // The stock must equal the sum of the announced counts, which ties the announcement to what
    // was really handed over.
    EXPECT_EQ(Held(RawMaterial::QingRock), total);
}

TEST_F(BulletinBoard, OneCardIsUnfoldedAtATimeAndAGivenUpTaskFreesItsDisciples) {
    const CharacterItemPtr disciple = Enrol();
    Post(kToll)->ExecuteTask({ControllerOf(disciple)});
    Post(kHens);
    Open(UIID::BulletinBoardPanel);

    Tap("BulletinBoardItem1002/FuncBtn");
    EXPECT_EQ(TextAt("BulletinBoardItem1002/Baozi"), "10");
    // Unfolding the second card has to fold the first one, whose lower part is then hidden.
    Tap("BulletinBoardItem1001/FuncBtn");
    EXPECT_FALSE(IsShown("BulletinBoardItem1002/Bottom"));

    // Giving up asks for confirmation in LogPanel; the task leaves the board and the save after
    // the player accepts there.
    Tap("BulletinBoardItem1001/DeclinedBtn");
    Tap("LogPanel/AcceptBtn");
    EXPECT_FALSE(IsShown("BulletinBoardItem1001"));
    EXPECT_FALSE(savedBoard().IsTaskExist(kToll));
    EXPECT_EQ(disciple->GetCurTaskId(), -1);
}

TEST_F(BulletinBoard, ATasksDetailsLeadOnToTheSendOff) {
    const SimGameTaskPtr task = Post(1002);
    Open(UIID::BulletinBoardPanel);
    Open(UIID::TaskDetailsPanel, {task});
    EXPECT_EQ(TextAt("TaskDetailsPanel/TaskCont"), task->info().desc);

    Tap("TaskDetailsPanel/AcceptBtn");
    EXPECT_TRUE(IsShown("SendDisciplesPanel"));
    // Fails if either of the two panels is still open behind the send-off.
    EXPECT_FALSE(IsShown("TaskDetailsPanel") || IsShown("BulletinBoardPanel"));
}

TEST_F(BulletinBoard, AnUnclaimedTaskIsPaidOnceThroughItsBubbles) {
    SetGuideFinished(16, true);
    SetGuideFinished(20, true);
    Post(kThief)->ExecuteTask({ControllerOf(Enrol()), ControllerOf(Enrol())});
    // The state is changed in the save, and the restart then builds one bubble for each of the two
    // disciples.
    savedBoard().GetCommonTaskItemData(kThief)->taskState = TaskState::Unclaimed;
    Restart();
    ASSERT_EQ(NodeQuery::Find("CharacterTaskRewardBubble").size(), 2u);

    const int64_t coins = player().GetCoinNum();
    game().Tap("CharacterTaskRewardBubble/Collider");
    game().Wait(0.6);
    game().Expect("RewardPanel", "+120");
    EXPECT_EQ(player().GetCoinNum(), coins + 120);
    // One tap pays for the whole task, so the other disciple's bubble must vanish too; left
    // standing, it could be tapped for a second payment.
    EXPECT_FALSE(IsShown("CharacterTaskRewardBubble"));
    EXPECT_FALSE(board().IsTaskExist(kThief));
}

TEST_F(BulletinBoard, ACollectableStandsInTheSectUntilItIsCollected) {
    for (const auto kind :
         {CollectedObjType::Iron, CollectedObjType::Iron, CollectedObjType::Chicken, CollectedObjType::Well}) {
        board().SpawnTaskCollectableItem(kind);
    }
    game().Wait(0.2);
    EXPECT_TRUE(WasLogged("Task obj has been created before: Iron"));
    // Four requests leave two objects: the second Iron is refused with a log entry, and a Well
    // gets no object of its own.
    EXPECT_EQ(Scene::FindComponents<TaskCollectableItem>().size(), 2u);

    const Ref<TaskCollectableItem> hen = board().GetTaskCollectableItem(CollectedObjType::Chicken);
    const Vec3 start = hen->node().position();
    hen->OnStartCollected({});
    game().Wait(3);
    EXPECT_NE(hen->node().position(), start);
    hen->OnEndCollected();
    game().Wait(0.1);
    // The reference turns false once its component is destroyed, which is given a moment to
    // happen.
    EXPECT_FALSE(hen);
}

TEST_F(BulletinBoard, EveryKindWithoutAFixedPlaceHasItsCollectable) {
    // Walks the enum by number, so a new kind is covered if it stands between Fish and Wolf.
    for (int i = static_cast<int>(CollectedObjType::Fish); i <= static_cast<int>(CollectedObjType::Wolf); ++i) {
        const auto kind = static_cast<CollectedObjType>(i);
        board().SpawnTaskCollectableItem(kind);
        game().Wait(0.2);
        const Ref<TaskCollectableItem> item = board().GetTaskCollectableItem(kind);
        // Checks both directions: an object exists exactly when its kind needs one. The null test
        // comes first, so a missing object is not dereferenced.
        EXPECT_EQ(item && item->collectedObjType == kind, !CommonTaskMgr::IsNotNeedToSpawnTaskItem(kind))
            << EnumName(kind);
    }
}

TEST_F(BulletinBoard, ADiscipleWhoIsOutsideCountsOnAfterARestart) {
    const CharacterItemPtr disciple = Enrol();
    const SimGameTaskPtr task = Post(kToll);
    // The saved time is shortened along with the live one, since the live task does not outlast
    // the restart.
    task->info().taskTime = savedBoard().GetCommonTaskItemData(kToll)->taskTime = 20;
    task->ExecuteTask({ControllerOf(disciple)});
    ControllerOf(disciple)->SetState(CharacterStateID::GoOutsideForTaskBattle);
    game().Wait(8.5);
    EXPECT_EQ(board().GetTaskExecutedTime(kToll), 8);

    Restart();
    game().Wait(13);
    // The 8 seconds from before and the 13 after make 21, which is held at the task time of 20. A
    // count begun anew would show 13.
    EXPECT_EQ(board().GetTaskExecutedTime(kToll), 20);
}

} // namespace
} // namespace Moxhaven::Game
