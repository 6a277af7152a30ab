#include "game/tasks/battle/battle_field_mgr.h"

#include "base/random.h"

#include <gtest/gtest.h>

namespace Moxhaven::Game {
namespace {

constexpr const BattleFloor& kFloor = BattleFieldMgr::Floor;

/// The battle area's corners and edges, and places beyond them.
const std::vector<Vec2> kEdges{{38, 1.5f},  {44, 1.5f}, {38, -1.1f}, {44, -1.1f}, {41, 1.5f},
                               {41, -1.1f}, {38, 0.2f}, {44, 0.2f},  {30, 9},     {50, -9}};

TEST(BattleFloor, KeepsTheAreasCornersOffTheRim) {
    for (const Vec2 corner : {Vec2{38, 1.5f}, Vec2{44, 1.5f}, Vec2{38, -1.1f}, Vec2{44, -1.1f}})
        EXPECT_FALSE(kFloor.Contains(corner)) << corner.ToString();
    for (const Vec2 edge : kEdges) {
        const Vec2 kept = kFloor.Clamp(edge);
        EXPECT_TRUE(kFloor.Contains(kept)) << edge.ToString();
        EXPECT_EQ(kFloor.Clamp(kept), kept) << edge.ToString();
    }
    EXPECT_EQ(kFloor.Clamp({41, 0.4f}), (Vec2{41, 0.4f}));
}

TEST(BattleFloor, DuelsMeetOnTheFloorAtTheirRangeWhereverTheyStart) {
    Random::Seed(7);
    for (const Vec2 start : kEdges) {
        for (const float range : {1.15f, 2.0f, 2.7f}) {
            for (int draw = 0; draw < 20; ++draw) {
                const auto [enemy, ours] = kFloor.ChooseDuelSpots(start, range, {});
                ASSERT_TRUE(kFloor.Contains(enemy) && kFloor.Contains(ours))
                    << start.ToString() << " gave " << enemy.ToString() << " and " << ours.ToString();
                EXPECT_EQ(enemy.y, ours.y);
                EXPECT_NEAR(std::abs(enemy.x - ours.x), range, 1e-4f) << start.ToString();
            }
        }
    }
}

TEST(BattleFloor, ADuelFindsRoomBesideTheOthers) {
    // Three duels at the middle of the floor, and two fallen, leave room only at the front on the left.
    const std::vector<Vec2> taken{{40.4f, 1.3f}, {41.6f, 1.3f}, {40.4f, 0.2f}, {41.6f, 0.2f},
                                  {42.8f, 0.2f}, {43.5f, 0.2f}, {41.2f, -1},   {42.3f, -1}};
    Random::Seed(11);
    for (const Vec2 start : {Vec2{41, 0.2f}, Vec2{40.4f, 1.3f}, Vec2{43.5f, 0.2f}}) {
        for (int draw = 0; draw < 20; ++draw) {
            const auto [enemy, ours] = kFloor.ChooseDuelSpots(start, 1.2f, taken);
            EXPECT_GE(std::min(Clearance(enemy, taken), Clearance(ours, taken)), 1)
                << start.ToString() << " gave " << enemy.ToString() << " and " << ours.ToString();
            EXPECT_TRUE(kFloor.Contains(enemy) && kFloor.Contains(ours));
        }
    }
}

TEST(BattleFloor, TheFallenLieWithTheirHeadsOnTheFloor) {
    const auto [left, right] = kFloor.Row(0.2f);
    struct Case {
        float x;
        int facing;
        bool fallen;
        float landing;
    };
    for (const auto& [x, facing, fallen, landing] :
         {Case{left - 1, 1, false, left}, Case{left - 1, 1, true, left + BattleFloor::kFallenLength},
          Case{right + 1, -1, true, right - BattleFloor::kFallenLength}, Case{right + 1, 1, true, right},
          Case{41, 1, true, 41}}) {
        EXPECT_FLOAT_EQ(kFloor.Landing({41, 0.2f}, x, facing, fallen), landing) << x << " facing " << facing;
    }
}

} // namespace
} // namespace Moxhaven::Game
