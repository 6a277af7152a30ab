#pragma once

#include "engine/navigation/walk_graph.h"
#include "engine/scene/node.h"

#include <optional>

/// The ground that agents walk on: an outline, less the active `WalkObstacle`s below this node.
class WalkMap : public Component {
    COMPONENT(WalkMap, Component)

public:
    /// The map enabled last, or null.
    static WalkMap* Current();

    /// In world coordinates.
    const WalkGraph& graph();
    /// Obstacles call it as they come and go; call it after moving one.
    void Invalidate() { m_Graph.reset(); }

    Polygon outline;

protected:
    void WhenEnabled() override;

private:
    std::optional<WalkGraph> m_Graph;

    FIELDS(outline)
};

class WalkObstacle : public Component {
    COMPONENT(WalkObstacle, Component)

public:
    Polygon outline;

protected:
    void WhenEnabled() override { InvalidateMap(); }
    void WhenDisabled() override { InvalidateMap(); }

private:
    void InvalidateMap();

    FIELDS(outline)
};
