/*
 * Picks a random way point at least 0.5 away from a given position, or gives that position back
 * when none qualifies.
 */
#include "game/model/random_way_points.h"

#include "base/random.h"

namespace Moxhaven::Game {

Vec3 RandomWayPoints::GetRandomWayPointPos(Vec3 exceptPos) const {
    constexpr float kSameSpot = 0.5f;
    std::vector<Ref<Node>> candidates;
    for (const Ref<Node>& point : wayPointList) {
        // A point listed twice enters once, so repetition does not raise its odds.
        if (Distance(point->position(), exceptPos) >= kSameSpot && std::ranges::count(candidates, point) == 0)
            candidates.push_back(point);
    }
    return candidates.empty() ? exceptPos : Random::Pick(candidates)->position();
}

} // namespace Moxhaven::Game
