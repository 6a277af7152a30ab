#include "game/disciples/world/ground_spots.h"

#include "base/random.h"
#include "engine/navigation/walk_map.h"

namespace Moxhaven::Game {
namespace {

/// Samples the segment more finely than any wall or footprint of the grounds is thin.
bool IsOpen(const WalkGraph& ground, Vec2 from, Vec2 to) {
    constexpr float kStep = 0.1f;
    const int steps = static_cast<int>(Distance(from, to) / kStep) + 1;
    for (int i = 0; i <= steps; ++i)
        if (!ground.IsWalkable(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)))) return false;
    return true;
}

/// Moves a bend away from its wall, by less where the ground is narrower.
Vec2 Widen(const WalkGraph& ground, Vec2 before, Vec2 bend, Vec2 after, float lane) {
    const Vec2 away = (bend - before).Normalized() - (after - bend).Normalized();
    if (away == Vec2{}) return bend;
    for (float offset = lane; offset > 0.05f; offset /= 2) {
        const Vec2 spot = bend + away.Normalized() * offset;
        if (IsOpen(ground, before, spot) && IsOpen(ground, spot, after)) return spot;
    }
    return bend;
}

} // namespace

Vec2 SpotNear(Vec2 point, float radius) {
    WalkMap* map = WalkMap::Current();
    if (!map) return point;
    constexpr int kTries = 4;
    for (int i = 0; i < kTries; ++i) {
        const Vec2 spot = point + Random::InsideUnitCircle() * radius;
        if (IsOpen(map->graph(), point, spot)) return spot;
    }
    return point;
}

std::vector<Vec2> WayInLane(Vec2 from, Vec2 goal, float lane) {
    WalkMap* map = WalkMap::Current();
    if (!map) return {goal};
    std::vector<Vec2> way = map->graph().FindPath(from, goal);
    // Each bend is moved from where the last one now stands, so that the way stays in the open.
    for (size_t i = 0; i + 1 < way.size(); ++i)
        way[i] = Widen(map->graph(), i == 0 ? from : way[i - 1], way[i], way[i + 1], lane);
    return way;
}

} // namespace Moxhaven::Game
