/*
 * Checks which index of a sign-in row is open, given the index and date stored in Preferences and
 * a fixed virtual clock. Each case stores a pair, signs through one SignState and then builds a
 * second one, which must find the day used up.
 */
#include "framework/runtime/timing/sign_system.h"

#include "base/wall_clock.h"
#include "engine/host/preferences.h"
#include "support/framework_test.h"

namespace Brask {
namespace {

using SignStateTest = FrameworkTest;

TEST_F(SignStateTest, TodayFollowsFromTheLastSign) {
    // A sign from yesterday opens the next index, 2 to 3; a gap, an unreadable date or the final
    // index 6 starts over at 0; a date of today or later opens nothing.
    const struct {
        int lastIndex;
        const char* lastDay;
        int signAble, shownAsLast;
    } cases[]{
        {-1, "", 0, -1},          {2, "2026-03-09", 3, 2},  {2, "2026-03-10", -1, 2}, {2, "2026-03-08", 0, -1},
        {6, "2026-03-09", 0, -1}, {2, "2027-01-01", -1, 2}, {4, "yesterday", 0, -1},
    };
    WallClock::UseVirtual({2026, 3, 10, 0, 0, 1});
    for (const auto& one : cases) {
        SCOPED_TRACE(one.lastDay);
        Preferences::SetInt("signindex_key_week_1298", one.lastIndex);
        Preferences::SetString("sign_key_week_1298", one.lastDay);
        SignState week("week", 6);
        EXPECT_EQ(week.signAbleIndex(), one.signAble);
        EXPECT_EQ(week.lastSignIndex(), one.shownAsLast);

        EXPECT_EQ(week.Sign(), one.signAble >= 0);
        EXPECT_FALSE(SignState("week", 6).isSignAble());
    }
}

} // namespace
} // namespace Brask
