/*
 * Accepts the sign-in gift, kills the game without quitting, and checks that the gift and the mark
 * of its day both come back.
 */
#include "support/economy_test.h"

namespace Moxhaven::Game {
namespace {

using SignInTest = EconomyTest;

TEST_F(SignInTest, AKilledGameKeepsTheGiftThatItCountsAsGiven) {
    // One sum of coins, food and item stacks, whatever the gift turns out to be.
    const auto belongings = [] {
        int64_t total = player().GetCoinNum() + player().GetFoodNum();
        for (const ItemPtr& stack : inventory().GetAllInventoryItemList()) total += stack->Number;
        return total;
    };
    Restart();
    const int64_t before = belongings();
    Open(UIID::SignInPanel);
    game().Tap("SignInPanel/AcceptBtn");
    game().Wait(1);
    const int64_t withGift = belongings();
    ASSERT_GT(withGift, before);

    RestartWithoutQuitting();
    EXPECT_EQ(belongings(), withGift);
    Open(UIID::SignInPanel);
    EXPECT_TRUE(IsShown("Day1/Select"));
}

} // namespace
} // namespace Moxhaven::Game
