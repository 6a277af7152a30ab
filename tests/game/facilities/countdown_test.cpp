/*
 * Checks that a countdown loses each second once, whether time passes in play, in the background,
 * while the game is closed or through a changed clock. The cases for CountdownSystem start entries
 * under one string and a number, move time and read back what is left. Their ends arrive through
 * EventSystem, while the separate ticker item reports through its own callback; both raise the
 * same counter, so a case uses one or the other.
 */
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "game/facilities/countdown/count_down_item.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/time_update_mgr.h"
#include "support/game_test.h"

namespace Moxhaven::Game {
namespace {

class CountdownTest : public GameTest {
protected:
    static CountdownSystem& countdowns() { return CountdownSystem::S(); }
    static void MoveClock(double seconds) { WallClock::UseVirtual(WallClock::Now().AddSeconds(seconds)); }
    static void SetFocus(bool focused) { EventSystem::S().Send(EngineEventID::OnAfterApplicationFocusChange, focused); }

    void OnEnd(Action listener) {
        const auto filter = [listener = std::move(listener)](int, const Args& param) {
            if (param.Get<CountdownerPtr>(0)->stringID == "Tea") listener();
        };
        EventSystem::S().Register(EventID::OnCountdownerEnd, {this, filter});
    }

    std::shared_ptr<CountDownItem> StartTicker(int seconds) {
        const auto item = std::make_shared<CountDownItem>("Tea", seconds);
        item->OnCountDownOverEvent = [this] { ++m_Ends; };
        TimeUpdateMgr::S().AddObserver(item);
        return item;
    }

    int m_Ends = 0;
};

TEST_F(CountdownTest, TimeClosedAndTimeMinimisedEachCountOnce) {
    countdowns().StartCountdownerWithMin("Tea", 1, 10);
    countdowns().StartCountdownerWithSec("Tea", 2, 30);
    const DateTime end = DateTime::Parse(countdowns().GetCountdowner("Tea", 1)->EndTime);
    Restart(120);
    EXPECT_FALSE(countdowns().IsActive("Tea", 2));
    OnEnd([this] { ++m_Ends; });

    // Eight of the ten minutes are left after the restart. Sleeping until 5 seconds before the
    // stored end and playing 2 more leaves 3 of 600 seconds, a progress of 0.995. Had the closed
    // time counted twice, the end would have come already.
    game().Background((end - WallClock::Now()).TotalSeconds() - 5);
    game().Wait(2);
    EXPECT_GT(countdowns().GetCountdowner("Tea", 1)->GetProgress(), 0.99f);
    game().Wait(6);
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(countdowns().GetCurrentCountdownTime("Tea", 1), std::nullopt);
}

TEST_F(CountdownTest, AClockSetBackAndForwardAgainLeavesTheTimeThatWasLeft) {
    countdowns().StartCountdownerWithSec("Tea", 1, 100);
    game().Wait(10);
    for (const double move : {-86400.0, 86400.0, -600.0, 600.0}) {
        MoveClock(move);
        EXPECT_EQ(countdowns().GetCurrentCountdownTime("Tea", 1), "00:01:30") << move;
    }

    Restart(-86400);
    OnEnd([this] { ++m_Ends; });
    // The 90 seconds left must survive a start with the clock a day behind: 80 seconds of play
    // bring no end, 95 do.
    MoveClock(86400);
    game().Wait(80);
    EXPECT_EQ(m_Ends, 0);
    game().Wait(15);
    EXPECT_EQ(m_Ends, 1);
}

TEST_F(CountdownTest, RestartingAndCancellingSendNoEnd) {
    OnEnd([this] { ++m_Ends; });
    countdowns().StartCountdownerWithSec("Tea", 1, 2);
    countdowns().StartCountdownerWithSec("Tea", 2, 2);
    // Starting the same string and number again replaces the running entry, so its first 2 seconds
    // must bring no end.
    countdowns().StartCountdownerWithSec("Tea", 1, 3725);
    countdowns().Cancel("Tea", 2);
    EXPECT_EQ(countdowns().GetCurrentCountdownTime("Tea", 1), "01:02:05");
    game().Wait(4);
    EXPECT_EQ(m_Ends, 0);
    Restart();
    EXPECT_TRUE(countdowns().IsActive("Tea", 1));
    EXPECT_FALSE(countdowns().IsActive("Tea", 2));
}

TEST_F(CountdownTest, OneThatItsOwnEndStartsAgainRunsOn) {
    OnEnd([this] {
        if (++m_Ends == 1) countdowns().StartCountdownerWithSec("Tea", 1, 2);
    });
    countdowns().StartCountdownerWithSec("Tea", 1, 2);
    game().Wait(8);
    EXPECT_EQ(m_Ends, 2);
}

TEST_F(CountdownTest, TickerTakesOffOnlyTheSecondsThatItMissed) {
    const auto item = StartTicker(100);
    SetFocus(true);
    EXPECT_EQ(item->GetTickCount(), 100) << "no loss of focus came first";

    SetFocus(false);
    game().Wait(10);
    MoveClock(20);
    SetFocus(true);
    SetFocus(true);
    // Ten seconds waited and 20 skipped take 100 down to 70. The second gain of focus has no loss
    // before it and must take off nothing more.
    EXPECT_NEAR(item->GetTickCount(), 70, 1);

    SetFocus(false);
    MoveClock(-5000);
    SetFocus(true);
    EXPECT_NEAR(item->GetTickCount(), 70, 1);

    game().Background(1e9);
    game().Wait(3);
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(TimeUpdateMgr::S().IsHavaITimeObserver("Tea"), nullptr);
}

TEST(CountDownItem, ShowsHoursOnlyWhenThereAreSome) {
    EXPECT_EQ(CountDownItem::SplicingTime(-3), "00:00");
    EXPECT_EQ(CountDownItem::SplicingTime(3599), "59:59");
    EXPECT_EQ(CountDownItem::SplicingTime(3605), "01:00:05");
}

} // namespace
} // namespace Moxhaven::Game
