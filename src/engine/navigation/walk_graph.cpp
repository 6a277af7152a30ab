/*
 * Turns an outline and its obstacles into walls and a graph of corners, then answers path queries
 * on it. The constructor stores the obstacles, adds walls and corners polygon by polygon, and
 * finally links the corners that see each other; each step relies on the one before being
 * complete. A query first moves both ends onto clear ground, tries the straight line, and
 * otherwise searches the corner graph. Queries change nothing in the graph.
 */
#include "engine/navigation/walk_graph.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kClearance = 0.04f; // How far from a wall a way keeps, in world units.
constexpr float kFar = std::numeric_limits<float>::infinity();

/// Touching counts, so that no way slips through an obstacle from corner to corner.
bool Meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // The boxes settle segments on one line, where the cross products below are all 0: (0,0)-(1,0)
    // and (2,0)-(3,0) are told apart here, as 1 < 2.
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        return false;
    return Cross(b - a, c - a) * Cross(b - a, d - a) <= 0 && Cross(d - c, a - c) * Cross(d - c, b - c) <= 0;
}

// The ends must differ, or this divides by zero. Walls meet that because GroundOnTheLeft drops
// repeated neighbours.
Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return from + along * Clamp01(Dot(point - from, along) / Dot(along, along));
}

/// The polygon's distinct corners, in the order that has the walkable side on the left.
std::vector<Vec2> GroundOnTheLeft(const Polygon& polygon, bool walkInside) {
    std::vector<Vec2> points = polygon.points;
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    float area = 0;
    // Sums to twice the signed area, positive when counterclockwise. The square (0,0), (1,0),
    // (1,1), (0,1) gives 2, so it stays as an outline and is reversed as an obstacle.
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if ((area > 0) != walkInside) std::reverse(points.begin(), points.end());
    return points;
}

} // namespace

WalkGraph::WalkGraph(Polygon outline, std::vector<Polygon> obstacles)
    : m_Outline(std::move(outline)), m_Inside(m_Outline) {
    // Wider than the rounding of where an edge crosses a point's row.
    constexpr float kMargin = 0.01f;
    for (Polygon& obstacle : obstacles) {
        // Taken before the obstacle is moved from below.
        const Rect bounds = obstacle.bounds();
        const Rect near{bounds.x - kMargin, bounds.y - kMargin, bounds.width + 2 * kMargin,
                        bounds.height + 2 * kMargin};
        m_Obstacles.push_back({std::move(obstacle), near});
    }
    // All obstacles must be stored by now, since AddPolygon drops corners that lie inside any of
    // them.
    AddPolygon(m_Outline, true);
    for (const Obstacle& obstacle : m_Obstacles) AddPolygon(obstacle.outline, false);
    // Needs the walls of all polygons. Each pair is tested once and linked both ways.
    for (int a = 0; a < std::ssize(m_Corners); ++a)
        for (int b = 0; b < a; ++b)
            if (Sees(m_Corners[a].point, m_Corners[b].point)) {
                m_Corners[a].seen.push_back(b);
                m_Corners[b].seen.push_back(a);
            }
}

void WalkGraph::AddPolygon(const Polygon& polygon, bool walkInside) {
    const std::vector<Vec2> points = GroundOnTheLeft(polygon, walkInside);
    const size_t count = points.size();
    if (count < 3) return;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = points[(i + count - 1) % count], point = points[i], after = points[(i + 1) % count];
        m_Walls.push_back({point, after});
        // A shortest way bends only at corners that jut into the ground.
        const Vec2 in = (point - before).Normalized(), out = (after - point).Normalized();
        // With the ground on the left, a left turn or a straight run is no corner to bend around.
        if (Cross(in, out) >= 0) continue;
        // Points away from both edges into the ground. Where in is (0,1) and out is (1,0), the
        // corner moves by about (-0.028, 0.028). Left on the wall itself it would see nothing, as
        // touching blocks sight.
        const Vec2 beside = point + (in - out).Normalized() * kClearance;
        if (IsWalkable(beside)) m_Corners.push_back({beside, {}});
    }
}

bool WalkGraph::IsWalkable(Vec2 point) const {
    return (m_Outline.points.empty() || m_Inside.Contains(point)) &&
           std::ranges::none_of(m_Obstacles, [&](const Obstacle& obstacle) {
               // The rectangle is the cheap test that spares most points the exact one.
               return obstacle.near.Contains(point) && obstacle.outline.Contains(point);
           });
}

bool WalkGraph::Sees(Vec2 from, Vec2 to) const {
    return std::ranges::none_of(m_Walls, [&](const Wall& wall) { return Meet(from, to, wall.from, wall.to); });
}

Vec2 WalkGraph::NearestWalkable(Vec2 point) const {
    // A spot on a wall may count as walkable but would see nothing, so it must also lie at least
    // 0.0004 off the walls.
    const auto isClear = [&](Vec2 spot) {
        return IsWalkable(spot) && std::ranges::none_of(m_Walls, [&](const Wall& wall) {
                   return Distance(spot, NearestOnSegment(spot, wall.from, wall.to)) < kClearance / 100;
               });
    };
    if (isClear(point)) return point;

    // Stays the answer when no candidate is clear.
    Vec2 best = point;
    float bestDistance = kFar;
    const auto consider = [&](Vec2 spot) {
        // Distance goes first because isClear runs through all the walls.
        if (Distance(point, spot) >= bestDistance || !isClear(spot)) return;
        best = spot;
        bestDistance = Distance(point, spot);
    };
    for (const Wall& wall : m_Walls) {
        // Left of a wall is its ground side, by the order GroundOnTheLeft gave the points.
        const Vec2 step = (wall.to - wall.from).Normalized() * kClearance, left{-step.y, step.x};
        const Vec2 foot = NearestOnSegment(point, wall.from, wall.to) + left;
        // The foot may fall at a wall's end, too close to the next wall; a step either way, or the
        // middle of the wall, can still be clear.
        for (const Vec2 spot : {foot, foot + step, foot - step, (wall.from + wall.to) / 2.f + left}) consider(spot);
    }
    for (const Corner& corner : m_Corners) consider(corner.point);
    return best;
}

std::vector<Vec2> WalkGraph::FindPath(Vec2 start, Vec2 goal) const {
    if (start == goal) return {goal};
    const Vec2 from = NearestWalkable(start), to = NearestWalkable(goal);
    std::vector<Vec2> path = Sees(from, to) ? std::vector{to} : Search(from, to);
    // A start off clear ground first walks to the nearest clear spot.
    if (from != start) path.insert(path.begin(), from);
    return path;
}

// A* over the corners. The start and goal are not in the graph, so sight to them is tested here
// for each query.
std::vector<Vec2> WalkGraph::Search(Vec2 start, Vec2 goal) const {
    struct Visit {
        float cost = kFar;
        int previous = -1;
        bool done = false;
    };
    const int count = static_cast<int>(m_Corners.size());
    std::vector<Visit> visits(count);
    for (int i = 0; i < count; ++i)
        if (Sees(start, m_Corners[i].point)) visits[i].cost = Distance(start, m_Corners[i].point);

    // Index -1 stands for the start. The straight distance never exceeds the real way left, so a
    // corner taken from the open ones already has its lowest cost.
    const auto remaining = [&](int i) { return Distance(i < 0 ? start : m_Corners[i].point, goal); };
    // A corner with cost 3 and 4 remaining (7) goes before one with cost 1 and 7 remaining (8).
    // Unreached corners have infinite length and are not picked, so -1 means the search has run
    // dry.
    const auto mostPromising = [&] {
        int best = -1;
        float bestLength = kFar;
        for (int i = 0; i < count; ++i)
            if (const float length = visits[i].cost + remaining(i); !visits[i].done && length < bestLength) {
                best = i;
                bestLength = length;
            }
        return best;
    };

    std::vector<Vec2> path;
    int last = -1; // The corner before the goal or, if the goal is cut off, the one nearest to it.
    for (int current = mostPromising(); current >= 0; current = mostPromising()) {
        const Corner& corner = m_Corners[current];
        visits[current].done = true;
        // The estimate is exact for a corner that sees the goal, so the first such corner taken
        // ends a shortest way.
        if (Sees(corner.point, goal)) {
            last = current;
            path.push_back(goal);
            break;
        }
        // Kept for a goal that is cut off. If no corner is nearer than the start, last stays -1
        // and the way is just the start.
        if (remaining(current) < remaining(last)) last = current;
        for (const int next : corner.seen) {
            const float cost = visits[current].cost + Distance(corner.point, m_Corners[next].point);
            if (!visits[next].done && cost < visits[next].cost) visits[next] = {cost, current};
        }
    }
    // Collected from the goal backwards, hence the reversal below.
    for (int i = last; i >= 0; i = visits[i].previous) path.push_back(m_Corners[i].point);
    if (path.empty()) path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}
