// Hands the clock back to the system after every test, so that the next one's uptime starts at 0 as in a new process.

#include "base/wall_clock.h"

#include <gtest/gtest.h>

namespace {

struct ClockReset : testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { WallClock::UseSystem(); }
};

const bool s_Installed = (testing::UnitTest::GetInstance()->listeners().Append(new ClockReset), true);

} // namespace
