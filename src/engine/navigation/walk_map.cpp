/*
 * Builds the walk graph and the list of stairs on first use and keeps them until Invalidate()
 * drops both. Obstacles and stairs reach the map through their parents to invalidate it.
 */
#include "engine/navigation/walk_map.h"

#include <algorithm>
#include <limits>

namespace {
Ref<WalkMap> s_Current;
}

WalkMap* WalkMap::Current() {
    // When the map enabled last is disabled, the answer is null, not an earlier map that is still
    // enabled.
    return s_Current && s_Current->isActiveAndEnabled() ? s_Current.get() : nullptr;
}

// The reference holds until the next Invalidate().
const WalkGraph& WalkMap::graph() {
    if (!m_Graph) {
        std::vector<Polygon> obstacles;
        for (const WalkObstacle* obstacle : GetComponentsInChildren<WalkObstacle>())
            if (obstacle->enabled())
                obstacles.push_back(obstacle->outline.Transformed(obstacle->node().localToWorld()));
        m_Graph.emplace(outline.Transformed(node().localToWorld()), std::move(obstacles));
    }
    return *m_Graph;
}

float WalkMap::FromStairs(Vec2 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<WalkStair>& stair : stairs()) nearest = std::min(nearest, stair->DistanceTo(point));
    return nearest;
}

const std::vector<Ref<WalkStair>>& WalkMap::stairs() const {
    if (!m_Stairs) m_Stairs = GetComponentsInChildren<WalkStair>();
    return *m_Stairs;
}

void WalkMap::WhenEnabled() {
    s_Current = this;
    Invalidate();
}

void WalkObstacle::InvalidateMap() {
    if (const Ref<WalkMap> map = GetComponentInParent<WalkMap>()) map->Invalidate();
}

void WalkStair::InvalidateMap() {
    if (const Ref<WalkMap> map = GetComponentInParent<WalkMap>()) map->Invalidate();
}

float WalkStair::DistanceTo(Vec2 point) const {
    const Affine& toWorld = node().localToWorld();
    const Vec2 from = toWorld.Point(foot), to = toWorld.Point(head);
    const Vec2 up = (to - from).Normalized();
    const float along = Dot(up, point - from), aside = std::abs(Cross(up, point - from));
    // Overshoot past either end, and past half the width. From foot (0,0) to head (0,4), 1 wide,
    // the point (2,5) has along 5 and aside 2, so beyond is (1, 1.5) and the distance about 1.8.
    const Vec2 beyond{std::max({-along, along - Distance(from, to), 0.f}), std::max(aside - width / 2, 0.f)};
    return beyond.Length();
}
