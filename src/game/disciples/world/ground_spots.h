// Where on the grounds a disciple stands and walks, so that a crowd spreads out as people do: none stands on the very
// spot of another, and each keeps its own distance from the walls, which spreads a stair into lanes.
#pragma once

#include "base/geometry.h"
#include "game/model/game_namespace.h"

#include <vector>

namespace Moxhaven::Game {

/// How far from a way point of the grounds those who stop there spread.
constexpr float kAroundWayPoint = 0.7f;

/// A spot on open ground at most `radius` from `point`, in plain view of it; `point` itself when none is found.
Vec2 SpotNear(Vec2 point, float radius);

/// The shortest way from `from` to `goal`, with each bend kept up to `lane` farther from the wall that it turns at, as
/// far as the ground allows. The last point is the goal as the map reaches it.
std::vector<Vec2> WayInLane(Vec2 from, Vec2 goal, float lane);

} // namespace Moxhaven::Game
