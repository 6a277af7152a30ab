/*
 * Runs the game and seats disciples in a practice field, a library and a patrol room, sometimes by
 * taps and sometimes directly through the controllers. The fixture raises the facilities to level
 * 1 and recruits two disciples, whose ids it keeps; its helpers look seats and disciples up anew
 * at every call, because a restart comes between steps. The tests then let time pass, restart,
 * upgrade a facility or dismiss somebody, and check the live seats and in places the saved rows.
 * One test replaces the level table and starts a new save on it.
 */
#include "base/files.h"
#include "base/format.h"
#include "dev/facility_cheats.h"
#include "framework/data/files/file_path.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/count_down_item.h"
#include "game/facilities/seats/seated_controller.h"
#include "game/facilities/seats/timed_slot.h"
#include "game/model/saved/clan_data.h"
#include "game/model/ui_id.h"
#include "game/shell/save/game_data_handler.h"
#include "support/game_test.h"
#include "support/table_text.h"

namespace Moxhaven::Game {
namespace {

constexpr FacilityType kField = FacilityType::PracticeFieldEast;
constexpr FacilityType kLibrary = FacilityType::KongfuLibrary;
constexpr FacilityType kPatrol = FacilityType::PatrolRoom;

class SeatsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const FacilityType type : {FacilityType::Lobby, kField, kLibrary, kPatrol}) RaiseFacilityTo(type, 1);
        for (const char* name : {"甲", "乙"}) Recruit(name);
    }

    void Recruit(const char* name) {
        CharacterItem recruit(CharacterQuality::Normal, "", name, 1, 1);
        // The id has to be set before the recruit is added and spawned. It also goes into m_Ids,
        // so that Disciple(0) is the first one recruited here, Disciple(1) the second.
        recruit.id = managers().characterMgr()->GetMaxCharacterId();
        managers().characterMgr()->AddCharacter(recruit);
        managers().characterMgr()->SpawnCharacterController(recruit);
        m_Ids.push_back(recruit.id);
    }

    // Seats count from 1, as in the panel's "Seat1", while the list counts from 0. A seat that
    // does not exist throws from at() instead of returning something wrong. Don't hold the
    // reference across a restart.
    static BaseSlot& Seat(FacilityType type, int index = 1) {
        return *managers().facilityMgr()->GetFacilityController(type).As<SeatedController>()->slots().at(index - 1);
    }
    // Looks at the first seat only. The cast to a reference throws for a seat without a countdown,
    // so this is for timed facilities.
    static int SecondsLeft(FacilityType type) {
        return dynamic_cast<TimedSlot&>(Seat(type)).countDown()->GetTickCount();
    }
    static int Duration(FacilityType type, int level = 1) { return FacilityMgr::GetDurationForLevel(type, level); }
    static int Scrolls() {
        int count = 0;
        // Adds up copies, not kinds: two copies of one scroll count as 2.
        for (const auto& stack : clan().GetkungfuDBDataList()) count += stack.Number;
        return count;
    }

    /// {number, unlock level} of each seat, in the order of the list.
    static std::vector<std::pair<int, int>> Numbers(FacilityType type) {
        std::vector<std::pair<int, int>> numbers;
        for (const auto& seat : managers().facilityMgr()->GetFacilityController(type).As<SeatedController>()->slots())
            numbers.emplace_back(seat->Index, seat->UnlockLevel);
        return numbers;
    }
    /// Begins a new save on a level table that came with a download, which gives each level that many seats.
    void StartOnDownloadedTable(FacilityType type, const std::vector<int>& seatsByLevel) {
        // Each row carries its level and its seat count; the rest is filler. For the library, {1,
        // 2} gives a second row of "2 ~ 100 1 1001 1001|1 60 2", whose last field falls under
        // Seat. The patrol room has the count under UnlockDefendant instead.
        const bool patrol = type == kPatrol;
        std::vector<std::string> rows;
        for (int i = 0; i < std::ssize(seatsByLevel); ++i) {
            const char* row = patrol ? "{0} ~ 100 1 {1} 第一个巡逻位" : "{0} ~ 100 1 1001 1001|1 60 {1}";
            rows.push_back(Format(row, i + 1, seatsByLevel[i]));
        }
        const std::string file = patrol ? "FacilityPatrolRoom" : "FacilityKongfuLibrary";
        const std::string columns = std::string("Level UpgradeRes UpgradeCost UpgradePreconditions ") +
                                    (patrol ? "UnlockDefendant UnlockTower" : "UnlockKongfu KongfuList Duration Seat");
        Files::WriteSafely(FilePath::persistentDataPath4Res() + "config/" + file + ".txt", TableText(columns, rows));
        // The path is asked for while the game still runs, and the save is removed only after
        // Quit, so that nothing written on the way out survives. The game has then quit already,
        // hence the start without quitting. The ids in m_Ids belong to the removed save from here
        // on.
        const std::string save = GameDataMgr::S().gameDataHandler().s_path();
        game().Quit();
        std::filesystem::remove(save);
        RestartWithoutQuitting();
    }

    CharacterItemPtr Disciple(int which) { return managers().characterMgr()->GetCharacterItem(m_Ids.at(which)); }
    // Pairs compare by level first, so a gain that raises the level counts as growth even if
    // curExp ends up lower.
    std::pair<int, int> Growth(int which) { return {Disciple(which)->level, Disciple(which)->curExp}; }
    void Pass(double seconds) { game().Wait(seconds, 0.25); }

    std::vector<int> m_Ids;
};

TEST_F(SeatsTest, PracticeChosenByTapsPaysOnceAcrossARestartAndTheBackground) {
    const auto before = Growth(0);
    VisitFacility(game(), "PracticeFieldEast");
    game().TapWhenReady("PracticeFieldPanel/Seat1/ArrangeBtn");
    game().TapWhenReady("ChooseDisciplePanel/Disciple");
    game().TapWhenReady("ChooseDisciplePanel/ArrangeBtn");
    game().Expect("PracticeFieldPanel/Seat1", "当前训练:甲");

    // Time with the game shut and time in the background both count: 40 + 40 leaves the duration
    // less 80. The margin of 10 takes in the seconds that the taps and the start use up. Nothing
    // may be paid yet.
    Restart(40);
    game().Background(40);
    EXPECT_NEAR(SecondsLeft(kField), Duration(kField) - 80, 10);
    EXPECT_EQ(Growth(0), before);
    Pass(Duration(kField));
    EXPECT_TRUE(Seat(kField).IsFree());
    EXPECT_TRUE(Disciple(0)->IsFreeState());

    Restart(1000);
    Pass(3);
    // The other disciple, recruited alike, is given exactly one turn's pay by hand. Equal growth
    // then proves that the first was paid once: not twice by the long absence, and not zero times.
    Disciple(1)->AddCharacterExp(FacilityMgr::GetExpValue(kField, 1));
    EXPECT_EQ(Growth(0), Growth(1));
}

TEST_F(SeatsTest, WithNobodyFreeTheArrangeButtonLooksSpentAndATapSaysSo) {
    const std::string button = "PracticeFieldPanel/Seat1/ArrangeBtn";
    // The look is taken before the tap, since the tap may change what is shown, but the tap is
    // made in either case so that the caller can check what it brought up.
    const auto looksLive = [&] {
        VisitFacility(game(), "PracticeFieldEast");
        game().Wait(1);
        const bool live = LooksLive(button);
        game().Tap(button);
        game().Wait(0.5);
        return live;
    };
    // Both disciples are put to work in another facility, which leaves nobody for the practice
    // field although its own seat is empty.
    Seat(kLibrary).SetCharacterItem(Disciple(0));
    Seat(kLibrary, 2).SetCharacterItem(Disciple(1));
    EXPECT_FALSE(looksLive());
    game().Expect("FloatMessagePanel", "暂时没有空闲的弟子");
    EXPECT_FALSE(IsShown("ChooseDisciplePanel"));

    UIMgr::S().ClosePanelAsUIID(UIID::PracticeFieldPanel);
    game().Wait(3);
    Recruit("丙");
    EXPECT_TRUE(looksLive());
    EXPECT_TRUE(IsShown("ChooseDisciplePanel"));
}

TEST_F(SeatsTest, DismissingAnEarlierDiscipleLeavesTheNextOneSeated) {
    Seat(kField).SetCharacterItem(Disciple(0));
    // The absence lasts a whole turn, so the first disciple is done and the seat can take the
    // second. Dismissing the first must then go by who sits there now; the restart shows that the
    // saved row was left alone too.
    Restart(Duration(kField));
    Pass(2);
    Seat(kField).SetCharacterItem(Disciple(1));
    managers().characterMgr()->RemoveCharacter(m_Ids[0]);
    Restart();
    EXPECT_TRUE(Seat(kField).IsHaveSameCharacterItem(m_Ids[1]));
}

TEST_F(SeatsTest, DismissalPaysNothingAndTheNextTurnIsWhole) {
    Seat(kLibrary).SetCharacterItem(Disciple(0));
    // The first disciple goes with 5 seconds left. If the next one inherited that countdown, the
    // 10 seconds below would end it and yield a scroll; still busy with no scrolls means a fresh,
    // whole turn.
    game().Background(Duration(kLibrary) - 5);
    managers().characterMgr()->RemoveCharacter(m_Ids[0]);
    ASSERT_TRUE(Seat(kLibrary).IsFree());
    Seat(kLibrary).SetCharacterItem(Disciple(1));
    Pass(10);
    EXPECT_TRUE(Seat(kLibrary).IsBusy());
    EXPECT_EQ(Scrolls(), 0);
}

TEST_F(SeatsTest, AnUpgradeLengthensACopyingAndOpensOnlyLockedSeats) {
    RaiseFacilityTo(kLibrary, 2);
    Seat(kLibrary).SetCharacterItem(Disciple(0));
    Seat(kLibrary, 2).SetCharacterItem(Disciple(1));
    RaiseFacilityTo(kLibrary, 3); // It has as many seats as level 2.
    // No time passes between seating and upgrading, so the whole duration of level 3 must be left,
    // exactly. The second seat has to stay busy: opening seats on an upgrade must not empty one
    // that was open before.
    EXPECT_EQ(SecondsLeft(kLibrary), Duration(kLibrary, 3));
    EXPECT_TRUE(Seat(kLibrary, 2).IsBusy());
    EXPECT_EQ(Seat(kLibrary, 3).slotState, SlotState::NotUnlocked);
    RaiseFacilityTo(kLibrary, 4);
    EXPECT_TRUE(Seat(kLibrary, 3).IsFree());

    // The absence is as long as a turn at the highest level reached, so both copyings end in it
    // and each yields one scroll.
    Restart(Duration(kLibrary, 4));
    Pass(3);
    EXPECT_EQ(Scrolls(), 2);
    EXPECT_TRUE(IsShown("RewardPanel"));
}

TEST_F(SeatsTest, DamagedRowsAndAClockSetBackLeaveNoSeatStuck) {
    Seat(kField).SetCharacterItem(Disciple(0));
    RaiseFacilityTo(kField, 3);
    // Seat 2 is given to character 777, who is not among the recruits, and seat 3 to a real
    // disciple with a start that cannot be read as a time.
    clan().RefresPracticeDBData({kField, SlotState::Practice, 2, 777, 2, WallClock::Now().ToString()});
    clan().RefresPracticeDBData({kField, SlotState::Practice, 3, m_Ids[1], 3, "long ago"});
    // The clock goes back one day (86400 seconds), so the start saved for seat 1 lies in the
    // future. Taken as it is, it would leave a day more than a turn; the time left must stay
    // within one turn.
    Restart(-86400);
    Pass(2);
    EXPECT_LE(SecondsLeft(kField), Duration(kField, 3));
    EXPECT_TRUE(Seat(kField, 2).IsFree());
    // Rows count from 0, so this is seat 2. A character id of -1 marks a row with nobody in it.
    EXPECT_EQ(clan().GetPracticeFieldData().at(1).characterID, -1);
    // A start that is no date pays no time away: that turn begins with the game, and is paid when it ends.
    const auto growth = Growth(1);
    EXPECT_TRUE(Seat(kField, 3).IsBusy());
    EXPECT_TRUE(game().WaitUntil([] { return Seat(kField, 3).IsFree(); }, 2 * Duration(kField, 3)));
    EXPECT_GT(Growth(1), growth);
}

TEST_F(SeatsTest, ATableThatRepeatsOrSkipsACountNumbersAndOpensTheSeatsByTheirCounts) {
    struct Case {
        FacilityType type;
        std::vector<int> seatsByLevel;
        /// {number, unlock level} on a new save.
        std::vector<std::pair<int, int>> made;
        /// Where each opens, which becomes its unlock level.
        std::vector<int> opensAt;
    };
    // In the first case the count goes up to 2 at level 3, to 3 at level 5 and to 4 at level 6,
    // and each rise makes one seat; levels 2 and 4 repeat a count and make none. In the third,
    // level 2 jumps from 1 to 3: number 2 is used up without a seat, and the seat numbered 3 is
    // made by level 3 but opens at level 2, where three are offered.
    const Case cases[] = {
        {kPatrol, {1, 1, 2, 2, 3, 4}, {{1, 1}, {2, 3}, {3, 5}, {4, 6}}, {1, 3, 5, 6}},
        {kLibrary, {1, 2, 2, 3, 4}, {{1, 1}, {2, 2}, {3, 4}, {4, 5}}, {1, 2, 4, 5}},
        // A jump makes no seat but spends a number, and a seat opens at the level that offers as many as its number.
        {kPatrol, {1, 3, 4, 5}, {{1, 1}, {3, 3}, {4, 4}}, {1, 2, 3}},
        // No level that is reached offers two, yet the seat that says it opens at level 2 does.
        {kLibrary, {2, 3, 4}, {{1, 1}, {2, 2}, {3, 3}}, {1, 2, 2}},
    };
    for (const auto& [type, seatsByLevel, made, opensAt] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << testing::PrintToString(seatsByLevel));
        StartOnDownloadedTable(type, seatsByLevel);
        EXPECT_EQ(Numbers(type), made);
        // Zero stands for not yet open, as levels begin at 1. Going up one level at a time records
        // the first level at which a seat is free.
        std::vector<int> opened(made.size());
        for (int level = 1; level <= std::ssize(seatsByLevel); ++level) {
            RaiseFacilityTo(type, level);
            for (int i = 0; i < std::ssize(made); ++i) {
                // Goes by place in the list, not by number: where the numbers are 1, 3, 4, the
                // seat numbered 3 is the second.
                if (!opened[i] && Seat(type, i + 1).IsFree()) opened[i] = level;
            }
        }
        EXPECT_EQ(opened, opensAt);

        Restart();
        std::vector<std::pair<int, int>> saved = made;
        // The level at which a seat really opened is what is saved, so {3, 3} from the third case
        // comes back as {3, 2}.
        for (int i = 0; i < std::ssize(saved); ++i) saved[i].second = opensAt[i];
        EXPECT_EQ(Numbers(type), saved);
    }
}

TEST_F(SeatsTest, AGuardStaysUntilRelievedOrDismissed) {
    Seat(kPatrol).SetCharacterItem(Disciple(0));
    // About eleven and a half days away, far beyond any turn here, and the guard is still to be
    // relieved by hand.
    Restart(1e6);
    VisitFacility(game(), "PatrolRoom");
    game().TapWhenReady("PatrolRoomPanel/Seat1/ArrangeBtn");
    game().TapWhenReady("PatrolRoomChooseDisciplePanel/Disciple");
    game().Expect("PatrolRoomPanel/Seat1", "乙正在巡逻");
    EXPECT_TRUE(Disciple(0)->IsFreeState());

    managers().characterMgr()->RemoveCharacter(m_Ids[1]);
    EXPECT_TRUE(Seat(kPatrol).IsFree());
    EXPECT_EQ(clan().GetPatrolRoomData().at(0).characterID, -1);
}

} // namespace
} // namespace Moxhaven::Game
