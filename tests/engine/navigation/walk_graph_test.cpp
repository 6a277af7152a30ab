#include "engine/navigation/walk_graph.h"

#include "base/field_text.h"
#include "base/random.h"

#include <gtest/gtest.h>

namespace {

Polygon Shape(std::string_view points) {
    Polygon polygon;
    ParseField(points, polygon);
    return polygon;
}

float Length(Vec2 start, const std::vector<Vec2>& path) {
    float length = 0;
    for (const Vec2 point : path) length += Distance(std::exchange(start, point), point);
    return length;
}

} // namespace

TEST(WalkGraphTest, TakesTheShorterWayRoundAndNeverCutsThroughCorners) {
    const WalkGraph graph({}, {Shape("-1,-1 1,-1 1,3 -1,3"), Shape("10,10 10,12 12,12 12,10")});
    EXPECT_NEAR(Length({-2, 0}, graph.FindPath({-2, 0}, {2, 0})), 2 + 2 * std::sqrt(2.f), 0.2f);
    EXPECT_GT(graph.FindPath({9, 9}, {13, 13}).size(), 1u);
}

TEST(WalkGraphTest, FromAnywhereToAnywhereStaysOnTheGround) {
    const WalkGraph graph(Shape("0,0 10,0 10,10 6,10 6,4 4,4 4,10 0,10"),
                          {Shape("1,1 3,1 3,3 1,3"), Shape("2,2 5,2 5,3.5 2,3.5"), Shape("8,5 12,5 12,6 8,6")});
    Random::Seed(1);
    const auto anywhere = [] { return Vec2{Random::Range(-4, 24) / 2.f, Random::Range(-4, 24) / 2.f}; };
    for (int round = 0; round < 500; ++round) {
        const Vec2 start = anywhere(), goal = anywhere();
        if (start == goal) continue;
        SCOPED_TRACE(start.ToString() + " to " + goal.ToString());
        const std::vector<Vec2> path = graph.FindPath(start, goal);
        ASSERT_EQ(path.back(), graph.NearestWalkable(goal));
        for (size_t i = 1; i < path.size(); ++i)
            for (float t = 0; t < 1; t += 0.05f) ASSERT_TRUE(graph.IsWalkable(Lerp(path[i - 1], path[i], t)));
    }
}

TEST(WalkGraphTest, StopsShortOfAGoalThatIsWalledOff) {
    const WalkGraph graph(Shape("0,0 10,0 10,10 0,10"), {Shape("4,-1 5,-1 5,11 4,11")});
    EXPECT_LT(graph.FindPath({1, 1}, {9, 9}).back().x, 4);
}
