#include "engine/navigation/walk_map.h"

namespace {
Ref<WalkMap> s_Current;
}

WalkMap* WalkMap::Current() {
    return s_Current && s_Current->isActiveAndEnabled() ? s_Current.get() : nullptr;
}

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

void WalkMap::WhenEnabled() {
    s_Current = this;
    Invalidate();
}

void WalkObstacle::InvalidateMap() {
    if (const Ref<WalkMap> map = GetComponentInParent<WalkMap>()) map->Invalidate();
}
