/*
 * Builds single objectives from table cells that each test rewrites, then raises events by
 * enrolling disciples. A TaskItem parses its conditions and rewards from the row and reports
 * through its callback, which the first test passes on to the manager so that the state is saved.
 */
#include "game/model/saved/main_task_data.h"
#include "game/tasks/objectives/main_task_mgr.h"
#include "game/tasks/objectives/task_item.h"
#include "support/task_test.h"

namespace Moxhaven::Game {
namespace {

class Objectives : public TaskTest {
protected:
    static constexpr int kTask = 10010;

    /// Rewrites the cells of the one objective that a new save has.
    static void SetRow(const std::string& kinds, const std::string& values, const std::string& rewards) {
        // Writes into the loaded table itself, so it must be called before the TaskItem that is to
        // read the row is built.
        auto& row = const_cast<TDMainTask&>(*TDMainTaskTable::GetData(kTask));
        row.conditionType = kinds;
        row.conditionValue = values;
        row.reward = rewards;
    }
    static TaskState SavedState() { return GameDataMgr::S().GetMainTaskData().GetMainTaskItemData(kTask)->taskState; }
};

TEST_F(Objectives, OneIsCheckedAtEachEventUntilMetAndThenSavedAsUnclaimed) {
    // Kinds and values pair up by position. The unknown Foo and Bar are logged and left out, and
    // the rest still work.
    SetRow("Foo|Default|BuildLevel", "0|0|2", "Coin|100;Bar|1");
    int checks = 0;
    TaskItem task(kTask, MainTaskMgr::kMainTaskTableName, [&](TaskItem& item) {
        ++checks;
        managers().mainTaskMgr()->OnTaskStateChanged(item);
    });
    EXPECT_TRUE(WasLogged("ParseTaskConditions but class not found: Moxhaven.Game.FooChecker"));
    EXPECT_TRUE(WasLogged("ParseRewards but class not found: Moxhaven.Game.BarRewardHandler"));

    Enrol();
    EXPECT_EQ(SavedState(), TaskState::NotStart);
    Enrol();
    Enrol();
    EXPECT_EQ(SavedState(), TaskState::Unclaimed);
    // Three enrolments led to two checks: once met, the objective no longer reacts to events.
    EXPECT_EQ(checks, 2);

    const int64_t coins = player().GetCoinNum();
    task.ClaimReward();
    EXPECT_EQ(player().GetCoinNum(), coins + 100);
}

TEST_F(Objectives, AMalformedCellKeepsWhatCameBeforeAndSparesTheOtherCells) {
    // Reading stops at the first bad entry of a cell: 1.5 also drops the 99 behind it, and the
    // bare Item drops the second Coin.
    SetRow("ManualFinish|TaskCount|TaskCount", "by_hand|1.5|99", "Coin|100;Item;Coin|5");
    TaskItem task(kTask, MainTaskMgr::kMainTaskTableName, {});
    EXPECT_EQ(task.RewardTypeList(), std::vector<std::string>{"Coin"});

    Enrol();
    EXPECT_FALSE(task.IsFinished());
    // Marking the save is not enough by itself; the objective notices at the next event.
    GameDataMgr::S().GetMainTaskData().SetTaskFinished(kTask);
    Enrol();
    EXPECT_TRUE(task.IsFinished());

    // An unknown table yields an objective that stays unfinished whatever happens.
    TaskItem inert(kTask, "NoSuchTable", {});
    Enrol();
    EXPECT_FALSE(inert.IsFinished());
}

} // namespace
} // namespace Moxhaven::Game
