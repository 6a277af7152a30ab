/*
 * Feeds small hand-written tables to the game's table parsers and checks what the lookups answer.
 * Each test parses its text into static tables and then queries them, so lookups placed before a
 * parse see the empty table. Much of it is about the edges: levels without a row, repeated rows,
 * lists shorter than the level asked for, and cells that cannot be read. Some parsers throw on a
 * bad cell, others log it and keep what they have.
 */
#include "framework/data/tables/table_read_thread_work.h"
#include "game/tables/battle_tables.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/character_tables.h"
#include "game/tables/equipment_table.h"
#include "game/tables/facility_tables.h"
#include "game/tables/gathering_tables.h"
#include "game/tables/gift_tables.h"
#include "game/tables/kungfu_tables.h"
#include "game/tables/name_tables.h"
#include "game/tables/quarters_tables.h"
#include "game/tables/table_lists.h"
#include "game/tables/task_tables.h"
#include "game/tables/workshop_tables.h"
#include "support/framework_test.h"
#include "support/table_text.h"

#include <set>

using namespace Moxhaven::Game;

namespace {

class GameTablesTest : public FrameworkTest {};

TEST_F(GameTablesTest, StagesGiveAttackExperienceAndUnlocks) {
    using Stages = TDCharacterStageConfigTable;
    // Nothing is parsed yet, and an unknown unlock is answered with -1.
    EXPECT_EQ(Stages::GetUnlockConfigInfo(UnlockContent::EquipArmor, 0), -1);
    Stages::Parse(TableText("Id Stage Quality FromLevel ToLevel BaseAtk GrowAtk UnlockContent StartExp GrowExp",
                            {"1 1 Good 1 9 20.5 4 None 30 10", "2 2 Good 10 19 60 6 LearnKongfu|1 150 20",
                             "3 2 Good 10 99 0 0 None 0 0", "4 1 Normal 1 9 20 4 EquipArmor 30 10"}));
    // Rows 2 and 3 both describe stage 2 of Good. The first one counts, so the stage ends at 19
    // and level 20 has none, although row 3 reaches 99.
    EXPECT_EQ(Stages::GetStage(CharacterQuality::Good, 19), 2);
    EXPECT_EQ(Stages::GetStage(CharacterQuality::Good, 20), -1);
    // Growth counts from the stage's first level: 20.5 + 4 * (3 - 1) = 28.5.
    EXPECT_EQ(Stages::GetAtk(CharacterQuality::Good, 1, 3), 28.5f);
    // Level 12 is two levels into the stage: 150 + 20 * 2 = 190.
    EXPECT_EQ(Stages::GetExpLevelUpNeed(CharacterQuality::Good, 2, 12), 190);
    // The answer is the FromLevel of the row that holds the unlock.
    EXPECT_EQ(Stages::GetUnlockConfigInfo(UnlockContent::LearnKongfu, 1), 10);
    EXPECT_EQ(Stages::GetUnlockConfigInfo(UnlockContent::EquipArmor, 0), -1);
}

TEST_F(GameTablesTest, DrawsFromNothingGiveNothing) {
    TDWorkTable::Parse(TableText("WorkID CollectObjType WorkTalk Reward", {"1 Well ~ Item|1018|2;"}));
    // Apart from the work table, none of the tables drawn from here has been parsed. A draw must
    // then answer with its type's own nothing instead of failing on an empty list.
    EXPECT_EQ(TDWorkTable::GetWorkConfigItem(CollectedObjType::Well)->RandomTalk(), "");
    EXPECT_EQ(TDCharacterNameTable::GetRandomName(), "");
    EXPECT_EQ(TDCharacterConfigTable::GetRandomDesc(CharacterQuality::Good), "");
    EXPECT_EQ(TDVisitorRewardConfigTable::DrawReward(3), nullptr);
    EXPECT_EQ(TDFacilityKongfuLibraryTable::GetKungfuForWeightAndLevel(1), KungfuType::None);
}

TEST_F(GameTablesTest, DrawsGoByKeyAndWeight) {
    TDVisitorRewardConfigTable::Parse(TableText("Id LobbyLevel Reward Weight", {"40 1 Coin|1 5", "70 2 Coin|2 5"}));
    // The key is the lobby level, not the id. Level 8 has no row and is given the row of level 1.
    EXPECT_EQ(TDVisitorRewardConfigTable::DrawReward(2)->id, 70);
    EXPECT_EQ(TDVisitorRewardConfigTable::DrawReward(8)->id, 40);

    TDFacilityKongfuLibraryTable::Parse(TableText("Level UnlockKongfu KongfuList", {"1 1001 1002|0;1001|3;2001|1"}));
    std::set<KungfuType> drawn;
    // 1002 has weight 0 and must not turn up. 2001 has one part in four, so the chance that 200
    // draws all miss it is about 1 in 10^25.
    for (int i = 0; i < 200; ++i) drawn.insert(TDFacilityKongfuLibraryTable::GetKungfuForWeightAndLevel(1));
    EXPECT_EQ(drawn, (std::set{KungfuType::TaiZuChangQuan, KungfuType::SuiYuQuan}));
}

TEST_F(GameTablesTest, EverySettlementOfALevelStartsFromTheSameRewards) {
    const std::string text = TableText("Level Chapter Enemies Reward RecommendAtkValue",
                                       {"102 1 7|2|5000000000 Exp_Role|30;Gold|5;;Item|1001|1_1000000;Exp_Kongfu|8 10",
                                        "101 1 7|1|5 ~ 10", "103 1 7|1|5 Coin|1;Coin|x;Coin|3 10"});
    TDLevelConfigTable::Parse(text);
    const LevelConfigInfo& level = *TDLevelConfigTable::GetFirstLevelInfo(1);
    // The unknown Gold and the empty part are left out, which makes the item second. Its amount
    // comes from the range 1 to 1,000,000, so it is copied before the same text is parsed again: a
    // row read anew would almost surely hold another amount. The reference to the level must stay
    // valid through that parse too.
    const RewardEntry stone = level.levelRewardList.at(1);
    TDLevelConfigTable::Parse(text);

    using enum RewardItemType;
    // Each experience reward becomes one entry for each of the disciples 4 and 6, with the full
    // amount and not a share.
    const std::vector<RewardEntry> expected{
        stone, {Exp_Kongfu, 4, 8}, {Exp_Kongfu, 6, 8}, {Exp_Role, 4, 30}, {Exp_Role, 6, 30}};
    // Settling twice shows that the stored list is not changed by preparing it; otherwise the
    // second result would differ.
    for (int settlement = 0; settlement < 2; ++settlement)
        EXPECT_EQ(TDLevelConfigTable::GetLevelConfigInfo(1, 102)->PrepareReward({4, 6}), expected);
    // The first level is the first row, 102, not the lowest number. Its attack does not fit in 32
    // bits.
    EXPECT_EQ(level.enemiesList.at(0).Atk, 5'000'000'000);
    EXPECT_EQ(TDLevelConfigTable::GetLevelConfigInfo(1, 101)->GetExpRoleReward(), 0);
    // The amount x ends the list: the coin before it is kept, the one after it is lost.
    EXPECT_EQ(TDLevelConfigTable::GetLevelConfigInfo(1, 103)->levelRewardList.size(), 1u);
    EXPECT_TRUE(WasLogged("AnalysisRewards error: "));
    // Three rows, although the text was parsed twice. A chapter without rows still answers 1.
    EXPECT_EQ(TDLevelConfigTable::GetChapterNumber(1), 3);
    EXPECT_EQ(TDLevelConfigTable::GetChapterNumber(2), 1);
}

TEST_F(GameTablesTest, OneBadCellEndsATablesParse) {
    // Each good row must parse alone, which shows that the throw comes from the second row. Where
    // both are the same, the repeated id is what must be refused.
    const struct {
        const char *table, *names, *good, *bad;
    } cases[] = {
        {"TDCharacterConfigTable", "Id Quality", "a good", "b Great"},
        {"TDChapterConfigTable", "Chapter UnlockPrecondition ClanType", "1 Null Emei", "2 null Emei"},
        {"TDLevelConfigTable", "Level Enemies RecommendAtkValue", "1 1|1|1 5", "2 ~ 5"},
        {"TDEnemyConfigTable", "Id Clan", "1 Cike", "1 Cike"},
        {"TDCommonTaskTable", "TaskID TriggerType", "1 Common", "1 Common"},
        {"TDSystemConfigTable", "Id System", "1 SysWork", "1 SysWork"},
        {"TDKongfuConfigTable", "Id Quality AtkRate UpgradeExp", "1 Super 1.1 5", "2 Super 1.1; 5"},
        {"TDKongfuAnimationConfigTable", "Id AnimationName AtkRange", "1 kick 1;;2", "2 kick 1"},
        {"TDFacilityWarehouseTable", "Level UpgradeRes", "1 ~", "2 1001|5;"},
        {"TDFacilityForgeHouseTable", "Level UnlockEquip", "1 101", "1 101|201"},
        {"TDFoodConfigTable", "Id MakeRes", "1 1001|2|9", "2 ~"},
        {"TDWorkTable", "WorkID CollectObjType Reward", "1 Fish ~", "2 Fish Item|x|1"},
    };
    for (const auto& [table, names, good, bad] : cases) {
        SCOPED_TRACE(table);
        const DTableOnParse parse = FindGameTable(table).value().onParse;
        EXPECT_NO_THROW(parse(TableText(names, {good})));
        // Drops what the first parse stored, so that the good row does not meet itself as a
        // duplicate in the second.
        ForgetTheProcess();
        EXPECT_ANY_THROW(parse(TableText(names, {good, bad})));
    }
}

TEST_F(GameTablesTest, ATaskKeepsWhatWasReadBeforeABadCell) {
    TDCommonTaskTable::Parse(
        TableText("TaskID TriggerType HomeLevel Type Reward Enemy",
                  {"1 Common 2 Battle Coin|100|30;Item|1001|2_3|60 301|3|50;9|9;302|1|80",
                   "2 Common 2 Collect Food|5|1 301|1|5", "3 Daily 2 Battle ~ ~", "4 Common 1 Battle ~ ~"}));
    // Row 3 is Daily and row 4 belongs to lobby level 1, so two tasks remain.
    const auto tasks = TDCommonTaskTable::GetAllCommonTaskByLobbyLevel(2);
    ASSERT_EQ(tasks.size(), 2u);
    // The middle group is the count: three of 301 and one of 302. The part 9|9 lacks a field and
    // is logged and skipped, without losing the enemy after it.
    EXPECT_EQ(tasks[0]->taskEnemies.size(), 4u);
    EXPECT_EQ(tasks[0]->taskEnemies.back().enemyAtk, 80);
    EXPECT_EQ(tasks[0]->itemRewards.at(1).weight, 60);
    EXPECT_EQ(tasks[1]->GetRewardId(0), -2);
    // The task stays in the list although its enemy cell gave nothing.
    EXPECT_TRUE(tasks[1]->taskEnemies.empty());
    EXPECT_TRUE(WasLogged("Common task enemy pattern error: 2"));
    EXPECT_TRUE(WasLogged("Parse task error: "));
}

TEST_F(GameTablesTest, TheFirstRowOfAFacilityLevelWins) {
    // Level 2 appears twice. The later row, with its unreadable cost, must neither replace the
    // first nor stop the parse.
    TDFacilityLobbyTable::Parse(TableText("Level UpgradeRes UpgradePreconditions UnlockContent PracticeLevelMax",
                                          {"1 ~ 5 ~ 10", "2 1001|5;1002|3 5 a;b 20", "2 broken 5 c 99"}));
    const FacilityLevelInfo& lobby = *FacilityLevelInfo::Of(FacilityType::Lobby, 2);
    EXPECT_EQ(lobby.GetUpgradeResCosts(), (std::vector<CostItem>{{1001, 5}, {1002, 3}}));
    EXPECT_EQ(lobby.GetNeedLobbyLevel(), 0);
    EXPECT_EQ(lobby.unlockContent.size(), 2u);
    EXPECT_EQ(TDFacilityLobbyTable::GetPracticeLevelMax(2), 20);
    // No row for level 3, so the answer is the lowest level, not 0.
    EXPECT_EQ(TDFacilityLobbyTable::GetPracticeLevelMax(3), 1);

    TDFacilityLivableRoomTable::Parse(
        TableText("Id Level HouseId UpgradeCost Capability", {"7 1 2 60 4", "7 2 2 999 6"}));
    // The next capacity is read from the row of the following level of the same house.
    EXPECT_EQ(TDFacilityLivableRoomTable::GetLevelInfo(2, 1)->GetNextCapacity(), 6);
    // Asked for level 2, the cost is the 60 in the row of level 1, not the 999 beside level 2.
    EXPECT_EQ(FacilityLevelInfo::Of(FacilityType::LivableRoomEast1, 2)->upgradeCoinCost, 60);
}

TEST_F(GameTablesTest, ClassesAndLevelsCountFromOne) {
    TDEquipmentConfigTable::Parse(TableText("Id Quality UpgradeCondition AtkRate SellingPrice BuildCondition",
                                            {"101 Primary 1001|5;1002|8 1.1;1.2 30;40 ~"}));
    // Nothing is consumed for class 1, so the list starts at class 2, and class 3 takes the second
    // entry, 1002|8.
    EXPECT_EQ(TDEquipmentConfigTable::GetEquipUpGradeConsume(101, 1), nullptr);
    EXPECT_EQ(TDEquipmentConfigTable::GetEquipUpGradeConsume(101, 3)->Number, 8);
    EXPECT_EQ(TDEquipmentConfigTable::GetSellingPrice(ArmsType::ShaZhuDao, Step::Two), 40);
    // The rates end at the second class; beyond them the bonus is a neutral factor of 1.
    EXPECT_EQ(TDEquipmentConfigTable::GetEquipmentInfo(101)->GetAtkBonusForClassID(3), 1);
    EXPECT_FALSE(TDEquipmentConfigTable::MakeNeedItemIDsDic.Contains(101));

    TDKongfuConfigTable::Parse(TableText("Id Quality AtkRate UpgradeExp", {"1011 Normal 1.5;2 60"}));
    EXPECT_EQ(TDKongfuConfigTable::GetAddition(KungfuType::ZuiQuan, 2), 2);
    // The single 60 belongs to level 1, and a level past the list needs 0.
    EXPECT_EQ(TDKongfuConfigTable::GetKungfuUpgradeInfo(KungfuType::ZuiQuan, 2), 0);

    TDKongfuAnimationConfigTable::Parse(TableText("Id AnimationName AtkRange", {"1 kick 1", "2 Punch 1"}));
    // Names are matched without regard to case.
    EXPECT_NE(TDKongfuAnimationConfigTable::GetAnimConfig("KICK"), nullptr);
    EXPECT_EQ(TDKongfuAnimationConfigTable::GetAnimConfig(2), nullptr);
}

} // namespace
