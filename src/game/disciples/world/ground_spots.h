// Where on the grounds a disciple stands and walks, so that a crowd spreads out as people do: none stands on the very
// spot of another, and each keeps its own distance from the walls, which spreads a stair into lanes.
#pragma once

#include "base/geometry.h"
#include "game/model/game_namespace.h"

#include <vector>

namespace Moxhaven::Game {

class CharacterView;

/// How far from a way point of the grounds those who stop there spread.
constexpr float kAroundWayPoint = 0.7f;

/// A spot on open ground in plain view of `point`, where `who` stands clear of the others, of the tip marks and of the
/// buildings' pictures: within `radius` unless that is crowded, and then up to thrice as far; the roomiest found when
/// none is clear, and `point` itself when the ground has none.
Vec2 SpotNear(Vec2 point, float radius, const CharacterView* who = nullptr);

/// A spot as `SpotNear` finds about `feet`, where `who` can step aside to, that draws nothing from the game's chance.
Vec2 SpotAside(Vec2 feet, const CharacterView* who);

/// Whether `who` stands there clear of the others, of the tip marks and of the buildings' pictures.
bool StandsClear(Vec2 feet, const CharacterView* who);

/// Whether someone stands at `point`, or is walking there.
bool IsTaken(Vec2 point);

/// The shortest way from `from` to `goal`, with each bend kept up to `lane` farther from the wall that it turns at, as
/// far as the ground allows. The last point is the goal as the map reaches it.
std::vector<Vec2> WayInLane(Vec2 from, Vec2 goal, float lane);

} // namespace Moxhaven::Game
