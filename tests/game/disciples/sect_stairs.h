// The stairs of the sect's grounds, as its walk map marks them.
#pragma once

#include "base/geometry.h"
#include "engine/navigation/walk_map.h"
#include "engine/scene/scene.h"

#include <vector>

namespace Moxhaven::Game {

/// The middle of a stair, from half a unit below its foot to half a unit above its head.
struct Stair {
    Vec2 foot, head;
    float rails; ///< How far either side of its middle its rails stand.

    /// How far `feet` are to the side of its middle, and how far along it from below its foot.
    float Aside(Vec2 feet) const { return std::abs(Cross((head - foot).Normalized(), feet - foot)); }
    float Along(Vec2 feet) const { return Dot((head - foot).Normalized(), feet - foot); }
    float Length() const { return Distance(foot, head); }
};

inline std::vector<Stair> StairsOfTheSect() {
    std::vector<Stair> stairs;
    for (const Ref<WalkStair>& stair : Scene::FindComponents<WalkStair>()) {
        const Affine& toWorld = stair->node().localToWorld();
        const Vec2 foot = toWorld.Point(stair->foot), head = toWorld.Point(stair->head);
        const Vec2 landing = (head - foot).Normalized() * 0.5f;
        stairs.push_back({foot - landing, head + landing, stair->width / 2});
    }
    return stairs;
}

} // namespace Moxhaven::Game
