/*
 * Drives the timers, countdowns and date helpers by stepping frames and setting a virtual wall
 * clock, so that no test waits for real time. In the timer tests callbacks write numbers into the
 * fixture's m_Notes, whose order and content then tell what fired and when. The date tests read
 * returned values and the strings kept in Preferences instead.
 */
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/call_with_delay.h"
#include "framework/runtime/timing/custom_timer.h"
#include "framework/runtime/timing/game_date_count_timer.h"
#include "framework/runtime/timing/time_stamps.h"
#include "framework/runtime/timing/timer.h"
#include "support/framework_test.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

using testing::ElementsAre;

struct TimingTest : FrameworkTest {
    void Note(int value) { m_Notes.push_back(value); }
    std::vector<int> m_Notes;
};

TEST_F(TimingTest, FiresInOrderOfDueTime) {
    // Since 17 and 40 share no factor, the delays are 0 to 39 once each in shuffled order (0, 17,
    // 34, 11...), and one long step makes them all due together.
    for (int i = 0; i < 40; ++i) Timer::S().Post2Really([this, i] { Note(i * 17 % 40); }, i * 17 % 40);
    Scene::Step(100);

    EXPECT_EQ(m_Notes.size(), 40u);
    EXPECT_TRUE(std::ranges::is_sorted(m_Notes));
}

TEST_F(TimingTest, RepeatsWithoutCatchingUpUntilItsCountRunsOut) {
    const int id = Timer::S().Post2Really({this, &TimingTest::Note}, 1, 3);
    Scene::Step(1);
    EXPECT_THAT(m_Notes, ElementsAre()) << "an item due exactly now waits";
    // Fifty seconds pass in one step, yet a one-second repeat fires once; the missed rounds are
    // dropped, not made up.
    Scene::Step(50);
    EXPECT_THAT(m_Notes, ElementsAre(1));
    RunSeconds(5);
    EXPECT_THAT(m_Notes, ElementsAre(1, 2, 3));
    EXPECT_FALSE(Timer::Cancel(id));
}

TEST_F(TimingTest, SurvivesItemsThatCancelThemselvesThrowOrAreAlwaysDue) {
    // The callback reads id by reference, which works because it first runs in a later frame,
    // after the assignment. Cancelling itself returns true, hence the note 1.
    const int id = Timer::S().Post2Really([&] { Note(Timer::Cancel(id)); }, 0.001f, -1);
    Timer::S().Post2Really([] { throw std::runtime_error("boom"); }, 0.002f, -1);
    Timer::S().Post2Scale([&] { Note(7); }, -1, -1);
    RunFrames(3);

    EXPECT_THAT(m_Notes, ElementsAre(1, 7, 7));
    EXPECT_EQ(m_Exceptions.size(), 1u);
}

TEST_F(TimingTest, OnlyRealTimeGoesOnWhileTheGameIsFrozen) {
    Time::SetTimeScale(0);
    Timer::S().Post2Scale([&] { Note(0); }, 1);
    // A due time already past still fires, and leaves the log line checked below.
    Timer::S().Post2Really([&] { Note(1); }, WallClock::Now().AddSeconds(-5));
    CustomExtensions::CallWithDelay(
        Timer::S(), [&] { Note(2); }, 2);
    RunSeconds(3);

    EXPECT_THAT(m_Notes, ElementsAre(1, 2));
    EXPECT_TRUE(WasLogged("Timer Set Pass Time..."));
}

TEST_F(TimingTest, AnnouncesANewDayOnce) {
    WallClock::UseVirtual(DateTime(2026, 3, 2, 23, 57));
    Timer::S();
    EventSystem::S().Register(EngineEventID::OnDateUpdate, [&] { Note(WallClock::Now().Minute()); });
    // The clock runs from 23:57 to 00:07; the noted minute 0 means the event came within a minute
    // of midnight.
    RunSeconds(600);
    EXPECT_THAT(m_Notes, ElementsAre(0));
}

TEST_F(TimingTest, ACountdownEndsOnceAndAResetOneNever) {
    CustomTimer timer(3, 1);
    timer.timerTickAction = [&](float left) { Note(static_cast<int>(left)); };
    timer.timerReachAction = [&] { Note(-1); };
    timer.StartTimer();
    RunSeconds(6);
    timer.StartTimer();
    timer.ResetTimer();
    RunSeconds(6);
    EXPECT_THAT(m_Notes, ElementsAre(2, 1, -1, 0));
}

TEST_F(TimingTest, ARegeneratingCounterKeepsItsRhythmAcrossARestart) {
    GameDateCountTimer(5, 60).StartTimer();
    WallClock::UseVirtual(DateTime(2026, 3, 2, 10, 3, 30));
    GameDateCountTimer counter(5, 60);
    counter.StartTimer();
    // After 210 seconds at 60 each, three units are earned and the next stays due at 10:04:00, not
    // a minute after the restart.
    EXPECT_EQ(counter.CurrentCount(), 3);
    EXPECT_EQ(Preferences::GetString("savetime"), "2026-03-02 10:04:00");

    RunSeconds(300);
    counter.MinusCount(1);
    // The counter was full, so the interval starts with the spending: nothing at 58 seconds, one
    // unit by 62.
    RunSeconds(58);
    EXPECT_EQ(counter.CurrentCount(), 4);
    RunSeconds(4);
    EXPECT_EQ(counter.CurrentCount(), 5);
}

TEST_F(TimingTest, ComparesWholeDates) {
    using namespace CustomExtensions;
    WallClock::UseVirtual(DateTime(2026, 3, 31, 23));
    EXPECT_EQ(CheckIsNewDay("day"), 999999);
    EXPECT_EQ(CheckIsNewDay("day"), 0);

    WallClock::UseVirtual(DateTime(2026, 4, 1, 1));
    // Only two hours have passed, but the calendar date has changed.
    EXPECT_EQ(CheckIsNewDay("day"), 1);
    EXPECT_TRUE(TimeHelper::IsYesterday(DateTime(2026, 3, 31, 12)));
    EXPECT_FALSE(TimeHelper::IsToday(DateTime(2026, 3, 1)));

    Preferences::SetString("day", "garbage");
    // An unreadable date gives -1 and is overwritten with today, so the next call gives 0.
    EXPECT_EQ(CheckIsNewDay("day"), -1);
    EXPECT_EQ(CheckIsNewDay("day"), 0);
}

TEST_F(TimingTest, StampsAreLocalOrUniversal) {
    using namespace CustomExtensions;
    WallClock::UseVirtual(DateTime(2024, 1, 1, 8), TimeSpan::FromHours(8));

    EXPECT_EQ(GetTimeStampUniSec(), "1704067200");
    EXPECT_EQ(GetSecFromTimestamps(GetTimeStampUni()), 8 * 3600);
    EXPECT_EQ(GetTimeStampAfterSec("1000", 2), "3000");
    // Here 25'000 clock units are 2.5 milliseconds.
    EXPECT_EQ(GetTimeStamp(DateTime(Jan1st1970Ms + 25'000)), "2") << "halves go to the even neighbour";
    // Seconds counted from the start of year 1 to midnight, so this one is universal time, not the
    // local 08:00.
    EXPECT_EQ(Helper::GetCurrentTimeSecond(), 63839664000);
}

} // namespace
} // namespace Brask
