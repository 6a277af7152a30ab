/*
 * Finds paths over ground given by an outline and obstacles, and tests single points for being
 * walkable. Some cases are worked out by hand; others take many seeded random points and compare
 * the graph with a simpler rule, so a failure can be repeated. A path is a list of points ending
 * at the goal, or as near to it as the ground allows.
 */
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
    // The exchange hands over the last point and moves on to the next, so from 0,0 by 3,4 to 3,0
    // the sum is 5 + 4 = 9.
    for (const Vec2 point : path) length += Distance(std::exchange(start, point), point);
    return length;
}

} // namespace

TEST(WalkGraphTest, TakesTheShorterWayRoundAndNeverCutsThroughCorners) {
    // Without an outline the ground has no border. The two shapes also run in opposite directions,
    // which must not matter.
    const WalkGraph graph({}, {Shape("-1,-1 1,-1 1,3 -1,3"), Shape("10,10 10,12 12,12 12,10")});
    // Below the block it is √2 + 2 + √2, about 4.83; above it, past y 3, it would be about 8.3.
    EXPECT_NEAR(Length({-2, 0}, graph.FindPath({-2, 0}, {2, 0})), 2 + 2 * std::sqrt(2.f), 0.2f);
    // The straight line runs through two opposite corners of the square. A path of one point would
    // be that line.
    EXPECT_GT(graph.FindPath({9, 9}, {13, 13}).size(), 1u);
}

TEST(WalkGraphTest, FromAnywhereToAnywhereStaysOnTheGround) {
    // The ground is a U with two overlapping obstacles and one that sticks out of it. They leave
    // gaps everywhere, so the ground is in one piece and any goal can be reached.
    const WalkGraph graph(Shape("0,0 10,0 10,10 6,10 6,4 4,4 4,10 0,10"),
                          {Shape("1,1 3,1 3,3 1,3"), Shape("2,2 5,2 5,3.5 2,3.5"), Shape("8,5 12,5 12,6 8,6")});
    Random::Seed(1);
    // Half steps put many points exactly on corners and edges, and the range goes beyond the
    // outline on every side.
    const auto anywhere = [] { return Vec2{Random::Range(-4, 24) / 2.f, Random::Range(-4, 24) / 2.f}; };
    for (int round = 0; round < 500; ++round) {
        const Vec2 start = anywhere(), goal = anywhere();
        if (start == goal) continue;
        SCOPED_TRACE(start.ToString() + " to " + goal.ToString());
        const std::vector<Vec2> path = graph.FindPath(start, goal);
        ASSERT_EQ(path.back(), graph.NearestWalkable(goal));
        // Legs are checked from the first point of the path on, as the random start may itself lie
        // off the ground.
        for (size_t i = 1; i < path.size(); ++i)
            for (float t = 0; t < 1; t += 0.05f) ASSERT_TRUE(graph.IsWalkable(Lerp(path[i - 1], path[i], t)));
    }
}

TEST(WalkGraphTest, StopsShortOfAGoalThatIsWalledOff) {
    // The wall goes past both borders and leaves no way round, so the path must end on the near
    // side of x 4.
    const WalkGraph graph(Shape("0,0 10,0 10,10 0,10"), {Shape("4,-1 5,-1 5,11 4,11")});
    EXPECT_LT(graph.FindPath({1, 1}, {9, 9}).back().x, 4);
}

TEST(WalkGraphTest, APointIsWalkableExactlyWhereTheOutlineHasItAndNoObstacleDoes) {
    // Slanted edges, whose crossings of a point's row round, and points on and a hair beside the corners and edges.
    const Polygon outline = Shape("-5.84,-5.28 -4.69,-4.06 4.12,-3.44 6.07,2.84 -2.13,7.09 -6.56,0.81");
    const std::vector obstacles{Shape("4.79,2.03 7.95,1.28 9.35,2.28 6.2,3.09"),
                                Shape("-1.09,-1.09 -2.15,-3.06 1.5,-0.4"), Shape("0.41,7.06 1.75,7.53 1.28,7.91")};
    const WalkGraph graph(outline, obstacles);
    std::vector<Vec2> points;
    for (const Polygon& polygon : obstacles)
        for (const Vec2 corner : polygon.points)
            for (const float dx : {-1e-3f, 0.f, 1e-3f})
                for (const float dy : {-1e-3f, 0.f, 1e-3f}) points.push_back(corner + Vec2{dx, dy});
    Random::Seed(2);
    for (int i = 0; i < 20000; ++i) {
        const Polygon& polygon = obstacles[static_cast<size_t>(i) % obstacles.size()];
        // Dividing by 3 before taking the corner lets every obstacle meet each of its corners.
        // Joining them to the first corner gives edges and, in the shape of four corners, a
        // diagonal.
        const Vec2 a = polygon.points[static_cast<size_t>(i / 3) % polygon.points.size()], b = polygon.points.front();
        points.push_back(Lerp(a, b, Random::Range(0.f, 1.f)) + Vec2{Random::Range(-0.02f, 0.02f), 0});
        points.push_back({Random::Range(-7.f, 10.f), Random::Range(-6.f, 8.f)});
    }
    for (const Vec2 point : points) {
        // The plain test of each polygon is the measure here; the graph must agree even for points
        // on an edge.
        const bool open = outline.Contains(point) &&
                          std::ranges::none_of(obstacles, [&](const Polygon& each) { return each.Contains(point); });
        ASSERT_EQ(graph.IsWalkable(point), open) << point.ToString();
    }
}
