/*
 * Checks the log of a start, then what the saved game keeps through quits, kills, damage and
 * deletion, and the rules that dates and number ranges put on its values. Where a restart is
 * involved, a test changes the player, restarts, and asks player() again, so that the value
 * compared has been to disk and back. The path of the save is taken while the game still runs.
 */
#include "base/files.h"
#include "base/format.h"
#include "engine/host/preferences.h"
#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/save/data_record.h"
#include "game/model/event_id.h"
#include "game/model/saved/chapter_db_item.h"
#include "game/shell/save/game_data_handler.h"
#include "support/game_test.h"

using namespace Moxhaven::Game;

namespace {

class GameSaveTest : public GameTest {
protected:
    static std::string SavePath() { return GameDataMgr::S().gameDataHandler().s_path(); }
};

using GameStartTest = GameTest;

TEST_F(GameStartTest, TheStepsAreLoggedInOrder) {
    auto line = m_Lines.begin();
    for (const char* step :
         {"Init[ApplicationMgr]", "Init[GameMgr]", "ExecuteNode:InitEnvironmentNode", "ExecuteNode:LoadTableNode",
          "Load table finished", "ExecuteNode:InitModuleNode", "ExecuteNode:LoginNode", "ExecuteNode:ABTestNode",
          "AB test module load finish : True", "#BaseStartProcess: OnAllExecuteNodeEnd", "Start process finished",
          "Start game play", "Asset preloader start........"}) {
        // Each search starts at the line found last, so other lines may stand between the steps,
        // but the steps may not swap.
        line = std::find(line, m_Lines.end(), step);
        ASSERT_NE(line, m_Lines.end()) << step;
    }
    EXPECT_FALSE(IsShown("LogoPanel"));
    EXPECT_FALSE(WasLogged("Parse table error"));
}

TEST_F(GameSaveTest, ClosingTheWindowKeepsEvenWhatMarksNothingDirty) {
    // Too large for 32 bits, so a narrower type on the way to disk or screen would show. The label
    // counts in 万, units of 10,000, hence 500000.0.
    player().SetCoinNum(5'000'000'000);
    // Saves the coins now, so that the two changes after it cannot ride along with them and must
    // be kept by the quit itself.
    GameDataMgr::S().Save();
    player().SetMessagePush(false);
    player().AddNewCheckpoint(2);
    Restart();
    EXPECT_EQ(player().GetCoinNum(), 5'000'000'000);
    EXPECT_FALSE(player().GetMessagePush());
    EXPECT_EQ(Require(player().GetChapterDbItem(2)).level, 201);
    game().Expect("MainMenuPanel/CoinValue", "500000.0万");
}

TEST_F(GameSaveTest, APreferenceNeverReachesTheDiskAheadOfTheSave) {
    player().SetCoinNum(777);
    Preferences::SetInt("given", 1);
    // One frame and then a kill: if the preference has reached the disk by then, the coins set
    // before it must be there too.
    game().Step();
    RestartWithoutQuitting();
    EXPECT_EQ(Preferences::GetInt("given"), 1);
    EXPECT_EQ(player().GetCoinNum(), 777);
}

TEST_F(GameSaveTest, AMissingRecordIsMadeAnewAndTheOthersAreKept) {
    player().SetCoinNum(777);
    GameDataMgr::S().GetGameData()->mainTaskData = nullptr;
    Restart();
    EXPECT_EQ(player().GetCoinNum(), 777);
    EXPECT_NE(GameDataMgr::S().GetGameData()->mainTaskData, nullptr);
}

TEST_F(GameSaveTest, ADamagedSaveIsKeptAndTheTutorialBeginsAgain) {
    const auto guides = TDGuideTable::dataList();
    const std::string guideKey = guides.empty() ? "" : Format("guidekey_{0}", guides.back()->id);
    if (!guides.empty()) DataRecord::S().SetInt(guideKey, 9999);
    DataRecord::S().Save();
    player().SetCoinNum(777);
    const std::string path = SavePath();
    game().Quit();
    // Written after the quit, so that the game's own last save cannot replace the rubbish.
    Files::WriteSafely(path, "rubbish");
    Restart();
    EXPECT_EQ(player().GetCoinNum(), 500);
    EXPECT_EQ(Files::Read(path + ".damaged-1"), "rubbish");
    EXPECT_NE(DataRecord::S().GetInt(guideKey), 9999);
}

TEST_F(GameSaveTest, DeletingTheAccountLeavesNothingBehind) {
    player().SetCoinNum(777);
    const std::filesystem::path path = SavePath();
    for (const char* button : {"SettingBtn", "MusicBtn", "LogOutBtn", "LogPanel/AcceptBtn"})
        game().TapWhenReady(button);
    EXPECT_TRUE(game().hasQuit());
    EXPECT_FALSE(exists(path));
    Restart();
    EXPECT_EQ(player().GetCoinNum(), 500);
    game().TapWhenReady("SettingBtn");
    game().Wait(0.5);
    // MusicBtn was tapped before the deletion, so music that shows as on means that this setting
    // went with the account.
    EXPECT_TRUE(IsShown("MusicOnObj"));
}

TEST_F(GameSaveTest, TheDaysVisitorsAreForgottenOnAnyLaterDate) {
    const DateTime start = WallClock::Now();
    // The last second of the same day and a date five days back both keep the count. A year on,
    // the month and day can be the same again, so the comparison has to include the year.
    const std::pair<DateTime, int> cases[] = {
        {start.Date().AddSeconds(86399), 3}, {start.AddDays(-5), 3}, {start.AddDays(365), 0}, {start.AddDays(366), 0}};
    for (const auto& [now, visitors] : cases) {
        player().visitorCount = 3;
        WallClock::UseVirtual(now);
        GameDataMgr::S().RecordPlayTime();
        EXPECT_EQ(player().visitorCount, visitors) << now.ToString();
    }
}

TEST_F(GameSaveTest, FoodRefillsCountFromTheLatestSixInTheMorning) {
    // Six o'clock itself belongs to the new day: at 5 on 3 March the base is still 2 March, at 6
    // it is 3 March.
    for (const auto& [hour, base] : {std::pair{5, "2026-03-02 06:00:00"}, {6, "2026-03-03 06:00:00"}}) {
        WallClock::UseVirtual({2026, 3, 3, hour});
        PlayerData fresh;
        fresh.SetDefaultValue();
        EXPECT_EQ(fresh.FoodRefreshRecordingTime, base);
    }
}

TEST_F(GameSaveTest, CoinsAndFoodNeverGoBelowNothing) {
    EXPECT_FALSE(player().ReduceCoinNum(501));
    // A negative amount must change nothing: the next line still finds all 500 coins to take.
    player().AddCoinNum(-100);
    EXPECT_TRUE(player().ReduceCoinNum(500));
    EXPECT_EQ(player().coinNumStr, "0");

    int reported = 0;
    EventSystem::S().Register(EventID::OnReduceFood, [&](int, const Args& args) { reported = args.Get<int>(0); });
    player().SetFoodNum(3);
    player().ReduceFoodNum(5);
    EXPECT_EQ(player().GetFoodNum(), 0);
    // The report carries the 5 asked for, not the 3 there were. Food gives what it has, where
    // coins refuse a sum they cannot cover.
    EXPECT_EQ(reported, 5);
}

TEST_F(GameSaveTest, CountsAtTheEndsOfTheirRangeStopThere) {
    constexpr int64_t most = INT64_MAX;
    player().SetCoinNum(most);
    player().AddCoinNum(most);
    EXPECT_EQ(player().coinNumStr, std::to_string(most));
    player().SetCoinNum(INT64_MIN);
    // INT64_MIN has no positive counterpart in int64_t, so negating it would overflow. The call
    // must succeed and leave 0 coins.
    EXPECT_TRUE(player().ReduceCoinNum(INT64_MIN));
    EXPECT_EQ(player().coinNumStr, "0");

    player().SetFoodNum(INT_MAX);
    player().AddFoodNum(INT_MAX);
    EXPECT_EQ(player().GetFoodNum(), INT_MAX);
    player().SetFoodNum(INT_MIN);
    // A plain INT_MIN - INT_MAX would overflow an int; the count has to end at 0 instead.
    player().ReduceFoodNum(INT_MAX);
    EXPECT_EQ(player().GetFoodNum(), 0);

    ChapterDbItem chapter{.chapter = 3, .level = 302, .number = INT_MAX};
    EXPECT_TRUE(chapter.OnLevelPassed(302));
    EXPECT_EQ(chapter.number, INT_MAX);
}

} // namespace
