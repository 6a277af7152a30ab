/*
 * Checks how a party is graded for risk, and how disciples are picked and sent off through the
 * panels. The risk test calls the two judging functions directly. The others set up a world first
 * (buildings, stock, disciples, a posted task), then open a panel, tap nodes by path and read back
 * messages, labels, stock and task state. Setup comes before opening, and taps follow the order a
 * player would make them.
 */
#include "game/disciples/party/party_demands.h"
#include "game/tables/chapter_tables.h"
#include "support/task_test.h"

namespace Moxhaven::Game {
namespace {

TEST(PartyRisk, ThePanelAndTheChooserHaveTheirOwnBounds) {
    using enum PartyDemands::Risk;
    // Rows sit on or just beside a bound. A force of 750 against 1000 leaves Danger by ratio but
    // not by multiple, and 1999.6 is Relaxed by ratio while the multiple waits for 2000. A
    // recommended force of zero must grade as Relaxed in both.
    const struct {
        int64_t recommended;
        float force;
        PartyDemands::Risk byRatio, byMultiple;
    } cases[] = {
        {1000, 749.9f, Danger, Danger},    {1000, 750, Autious, Danger},   {1000, 1100.9f, Autious, Autious},
        {1000, 1999.6f, Relaxed, Autious}, {1000, 2000, Relaxed, Relaxed}, {0, 1, Relaxed, Relaxed},
    };
    for (const auto& [recommended, force, byRatio, byMultiple] : cases) {
        // The force is streamed so that a failure shows which row broke.
        EXPECT_EQ(PartyDemands::JudgeByRatio(recommended, force), byRatio) << force;
        EXPECT_EQ(PartyDemands::JudgeByMultiple(recommended, force), byMultiple) << force;
    }
}

class SendOff : public TaskTest {
protected:
    void OpenFor(const SimGameTaskPtr& task) { Open(UIID::SendDisciplesPanel, {PanelType::Task, task}); }
    void TapCell(int cell) { Tap(Format("ChallengeChooseDisciple/ChoosePanelDisciple[{0}]/Btn", cell)); }
};

TEST_F(SendOff, ATaskTakesTheLowestWhoQualifyAndTheChosenMedicine) {
    Build(FacilityType::Lobby, 3);
    inventory().AddItem(HerbItem(HerbType::ChiDanZhuangQiWan), 2);
    std::vector<CharacterItemPtr> all;
    // Levels are out of order on purpose: with a floor of 9, level 4 drops out and the lowest
    // three left are 11, 12 and 15, so 30 stays home.
    for (const int level : {4, 12, 15, 30, 11}) all.push_back(EnrolAtLevel(level));
    const SimGameTaskPtr task = Post(2005); // Three of level 9.
    OpenFor(task);

    // The button looks dead yet must still answer a tap with the reason.
    EXPECT_FALSE(LooksLive("SendDisciplesPanel/AcceptBtn"));
    Tap("SendDisciplesPanel/AcceptBtn");
    ExpectMessage("请选择满弟子");
    Tap("SendDisciplesPanel/HuanHunDan");
    ExpectMessage("草药未解锁");
    Tap("SendDisciplesPanel/ChiDanZhuangQiWan");
    Tap("SendDisciplesPanel/AutoSelectedBtn");
    // Choosing a medicine does not spend it; accepting does, taking the stock from 2 to 1.
    EXPECT_EQ(Held(HerbItem(HerbType::ChiDanZhuangQiWan)), 2);
    EXPECT_TRUE(LooksLive("SendDisciplesPanel/AcceptBtn"));
    Tap("SendDisciplesPanel/AcceptBtn");

    EXPECT_EQ(task->CharacterIDs, (std::vector{all[4]->id, all[1]->id, all[2]->id}));
    EXPECT_EQ(Held(HerbItem(HerbType::ChiDanZhuangQiWan)), 1);
    EXPECT_TRUE(IsShown("CombatInterfacePanel"));
    EXPECT_FALSE(IsShown("MainMenuPanel"));
}

TEST_F(SendOff, GatheringNeedsFreeDisciplesAndLeavesTheMenuAndTheMedicine) {
    Build(FacilityType::Lobby, 3);
    inventory().AddItem(HerbItem(HerbType::ChiDanZhuangQiWan), 1);
    const CharacterItemPtr disciple = Enrol();
    const SimGameTaskPtr task = Post(1001, SimGameTaskType::Collect);
    task->info().taskType = SimGameTaskType::Collect;
    task->info().subType = static_cast<int>(CollectedObjType::WuWood);
    OpenFor(task);
    Tap("SendDisciplesPanel/ChiDanZhuangQiWan");
    Tap("SendDisciplesPanel/AutoSelectedBtn");

    // The disciple turns busy after being selected, so the refusal shows that accepting checks
    // state again.
    ControllerOf(disciple)->SetState(CharacterStateID::Patrol);
    Tap("SendDisciplesPanel/AcceptBtn");
    ExpectMessage("弟子正在忙碌中");

    ControllerOf(disciple)->SetState(CharacterStateID::Wander);
    Tap("SendDisciplesPanel/AcceptBtn");
    EXPECT_EQ(task->GetCurTaskState(), TaskState::Running);
    EXPECT_TRUE(IsShown("MainMenuPanel"));
    // Gathering leaves the chosen medicine unspent.
    EXPECT_EQ(Held(HerbItem(HerbType::ChiDanZhuangQiWan)), 1);
}

TEST_F(SendOff, TheChooserRefusesOneTooManyAndRefillsTheFreedPlace) {
    // Six disciples compete for five places, so auto-select leaves out level 1, which is cell 5 in
    // the chooser.
    for (int level = 6; level >= 1; --level) EnrolAtLevel(level);
    Open(UIID::SendDisciplesPanel, {PanelType::Challenge, TDChapterConfigTable::GetChapterConfigInfo(1),
                                    TDLevelConfigTable::GetFirstLevelInfo(1)});
    Tap("SendDisciplesPanel/AutoSelectedBtn");
    Tap("SendDisciplesPanel/DiscipleItem[0]/Btn");

    TapCell(5);
    ExpectMessage("选择人数已满");
    EXPECT_TRUE(LooksLive("ChallengeChooseDisciple/ConfirmBtn"));
    // Tapping a chosen cell frees its place, here the second.
    TapCell(1);
    EXPECT_FALSE(LooksLive("ChallengeChooseDisciple/ConfirmBtn"));
    Tap("ChallengeChooseDisciple/ConfirmBtn");
    ExpectMessage("人数不足5人，请选满");
    TapCell(5);
    EXPECT_EQ(TextAt("ChallengeChooseDisciple/ChooseSelectedDisciple[1]/Level"), "1");
    EXPECT_TRUE(LooksLive("ChallengeChooseDisciple/ConfirmBtn"));

    Tap("ChallengeChooseDisciple/ConfirmBtn");
    // The newcomer filled the second place in the chooser but comes last in the panel, after
    // levels 6, 4, 3 and 2.
    EXPECT_EQ(TextAt("SendDisciplesPanel/DiscipleItem[4]/Level"), "1");
}

TEST_F(SendOff, TheBoardsOwnChooserTellsTheCardOfAnIncompleteParty) {
    EnrolAtLevel(3);
    ControllerOf(Enrol())->SetState(CharacterStateID::Patrol);
    const SimGameTaskPtr task = Post(1002);
    Open(UIID::BulletinBoardPanel);
    Tap("BulletinBoardItem1002/FuncBtn");
    Open(UIID::BulletinBoardChooseDisciple, {task});
    // Two are enrolled, but the one on patrol is not offered.
    EXPECT_EQ(NodeQuery::Find("BulletinBoardChooseDisciple/Content/Btn").size(), 1u);

    Tap("BulletinBoardChooseDisciple/Content/Btn");
    Tap("BulletinBoardChooseDisciple/ConfirmBtn");
    EXPECT_EQ(TextAt("BulletinBoardItem1002/Level"), "3");
}

} // namespace
} // namespace Moxhaven::Game
