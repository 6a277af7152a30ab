/*
 * Checks the geometry of the battle floor by calling BattleFieldMgr::Floor directly, with no game
 * started. Fixed cases pin down how Meet places two fighters, and the test of the random
 * ChooseDuelSpots then uses Meet to work out which results are allowed. Landing is compared with a
 * plain clamp to the area, except where a fallen fighter's head would not fit.
 */
#include "game/tasks/battle/battle_field_mgr.h"

#include "base/random.h"

#include <gtest/gtest.h>

namespace Moxhaven::Game {
namespace {

constexpr const BattleFloor& kFloor = BattleFieldMgr::Floor;
constexpr Vec2 kLow = BattleFieldMgr::BattleAreaLeftBottom, kHigh = BattleFieldMgr::BattleAreaRightTop;

/// The battle area's corners and edges, its middle, and places beyond it.
const std::vector<Vec2> kPlaces{{38, 1.5f}, {44, 1.5f}, {38, -1.1f}, {44, -1.1f}, {41, 1.5f}, {41, -1.1f},
                                {38, 0.2f}, {44, 0.2f}, {41, 0.2f},  {30, 9},     {50, -9}};

TEST(BattleFloor, TheWholeAreaIsPaved) {
    for (const Vec2 corner : {kLow, kHigh, Vec2{kLow.x, kHigh.y}, Vec2{kHigh.x, kLow.y}})
        EXPECT_TRUE(kFloor.InArea(corner) && kFloor.OnPaving(corner)) << corner.ToString();
    for (const Vec2 beyond : {Vec2{37.9f, 0.2f}, Vec2{44.1f, 0.2f}, Vec2{41, 1.6f}, Vec2{41, -1.2f}})
        EXPECT_FALSE(kFloor.InArea(beyond)) << beyond.ToString();
    // The paving has to end too: a floor that called every point paved would pass the corner
    // checks above.
    EXPECT_FALSE(kFloor.OnPaving({37, 1.5f}));
}

TEST(BattleFloor, TheEnemyMeetsInTheAreaAndOursStandsAnAttacksRangeBesideIt) {
    struct Case {
        Vec2 place;
        int side;
        float range;
        Vec2 enemy;
        float ours;
    };
    // An enemy at x 43.8 with range 1.5 and side 60 would put ours at 45.3, past the edge at 44,
    // so ours goes left to 42.3. Where both sides have room, side 51 chooses the right and 50 the
    // left. A place outside, such as (37.2, 2), is first pulled in to (38, 1.5).
    for (const auto& [place, side, range, enemy, ours] : {
             Case{{43.8f, 0.2f}, 60, 1.5f, {43.8f, 0.2f}, 42.3f},
             Case{{41, 0}, 51, 2, {41, 0}, 43},
             Case{{41, 0}, 50, 2, {41, 0}, 39},
             Case{{38.5f, 1.2f}, 10, 1.15f, {38.5f, 1.2f}, 39.65f},
             Case{{37.2f, 2}, 99, 1.5f, {38, 1.5f}, 39.5f},
             Case{{44.9f, -2}, 0, 1.15f, {44, -1.1f}, 42.85f},
             Case{{44.9f, -2}, 99, 1.15f, {44, -1.1f}, 42.85f},
         }) {
        const auto spots = kFloor.Meet(place, side, range);
        EXPECT_EQ(spots.enemy, enemy) << place.ToString() << " side " << side;
        EXPECT_FLOAT_EQ(spots.ours.x, ours) << place.ToString() << " side " << side;
        EXPECT_EQ(spots.ours.y, spots.enemy.y);
    }
}

TEST(BattleFloor, TheMeetingPlaceIsDrawnNearOurFighterWithoutRegardToTheOthers) {
    Random::Seed(7);
    for (const Vec2 start : kPlaces) {
        for (const float range : {1.15f, 1.5f, 2.0f}) {
            int right = 0;
            // Of 400 draws, 196 are expected on the right, give or take 40. That is checked from
            // the middle only: there the enemy stands between x 40 and 42, so even range 2 fits on
            // both sides and the edge never forces the choice.
            constexpr int kDraws = 400;
            for (int draw = 0; draw < kDraws; ++draw) {
                const auto [enemy, ours] = kFloor.ChooseDuelSpots(start, range);
                // The bounds are clamped as well as the result. From (30, 9) both x bounds become
                // 38 and both y bounds 1.5, which leaves that corner as the one allowed place.
                ASSERT_GE(enemy.x, std::clamp(start.x - 1, kLow.x, kHigh.x)) << start.ToString();
                ASSERT_LE(enemy.x, std::clamp(start.x + 1, kLow.x, kHigh.x)) << start.ToString();
                ASSERT_GE(enemy.y, std::clamp(start.y - 0.5f, kLow.y, kHigh.y)) << start.ToString();
                ASSERT_LE(enemy.y, std::clamp(start.y + 0.5f, kLow.y, kHigh.y)) << start.ToString();
                // Sides 99 and 0 stand for the two possible choices. Near an edge both give the
                // same x, and the check still holds.
                const float rightOfIt = kFloor.Meet(enemy, 99, range).ours.x;
                const float leftOfIt = kFloor.Meet(enemy, 0, range).ours.x;
                ASSERT_TRUE(ours.x == rightOfIt || ours.x == leftOfIt) << start.ToString() << ours.ToString();
                ASSERT_EQ(ours.y, enemy.y);
                right += ours.x > enemy.x;
            }
            // The side is a draw of 0 to 99, and ours takes the right above 50.
            if (start == Vec2{41, 0.2f}) EXPECT_NEAR(right, kDraws * 0.49, kDraws * 0.1) << range;
        }
    }
}

TEST(BattleFloor, TheStruckSlideNoFurtherThanTheAreaAndTheFallenKeepTheirHeadsInSight) {
    for (const Vec2 from : kPlaces) {
        if (!kFloor.InArea(from)) continue;
        for (const float slide : {-2.0f, -0.5f, 0.5f, 2.0f}) {
            for (const int facing : {-1, 1}) {
                for (const bool fallen : {false, true}) {
                    const float landing = kFloor.Landing(from, from.x + slide, facing, fallen);
                    // A fallen fighter lies with the head behind the feet, against the facing:
                    // facing 1 puts the head to the left.
                    const auto headAt = [&](float feet) {
                        return Vec2{feet - static_cast<float>(facing) * BattleFloor::kFallenLength, from.y};
                    };
                    const float plain = std::clamp(from.x + slide, kLow.x, kHigh.x);
                    const std::string what = from.ToString() + (fallen ? " fallen" : "") + " slid " +
                                             std::to_string(slide) + " facing " + std::to_string(facing);
                    EXPECT_TRUE(kFloor.InArea({landing, from.y})) << what;
                    // Someone standing, or fallen with room for the head, lands just where the
                    // clamp says: from 41 a slide of -2 ends at 39, from 44 a slide of 2 stays at
                    // 44.
                    if (!fallen || kFloor.HoldsHead(headAt(plain))) {
                        EXPECT_EQ(landing, plain) << what;
                    } else {
                        // Only as far in as the head needs.
                        EXPECT_TRUE(kFloor.HoldsHead(headAt(landing + 1e-3f * static_cast<float>(facing)))) << what;
                        // A step along the facing moves the head inwards and a step back moves it
                        // out. The head must fit within 0.001 of the landing and no longer fit
                        // 0.01 further back, so the correction is neither too small nor too large.
                        EXPECT_FALSE(kFloor.HoldsHead(headAt(landing - 1e-2f * static_cast<float>(facing)))) << what;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace Moxhaven::Game
