#pragma once

#include "engine/navigation/walk_graph.h"
#include "engine/scene/node.h"

#include <optional>

class WalkStair;

/// The ground that agents walk on: an outline, less the active `WalkObstacle`s below this node, with the `WalkStair`s
/// below it marking where it climbs.
class WalkMap : public Component {
    COMPONENT(WalkMap, Component)

public:
    /// The map enabled last, or null.
    static WalkMap* Current();

    /// In world coordinates.
    const WalkGraph& graph();
    /// Obstacles and stairs call it as they come and go; call it after moving one.
    void Invalidate() { m_Graph.reset(), m_Stairs.reset(); }
    /// How far `point`, in world coordinates, is from the steps of the nearest of its stairs; infinite without one.
    float FromStairs(Vec2 point) const;
    /// The stairs below it.
    const std::vector<Ref<WalkStair>>& stairs() const;

    Polygon outline;

protected:
    void WhenEnabled() override;

private:
    std::optional<WalkGraph> m_Graph;
    /// Those below it, found once: looking through the nodes below costs far more than measuring from a few stairs.
    mutable std::optional<std::vector<Ref<WalkStair>>> m_Stairs;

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

/// A stair of the ground: its steps, whose middle runs from the lowest step's front edge at `foot` to the highest's
/// at `head`, `width` wide. Agents climb it as any ground; it only tells where the ground climbs.
class WalkStair : public Component {
    COMPONENT(WalkStair, Component)

public:
    /// How far `point`, in world coordinates, is from its steps; 0 on them.
    float DistanceTo(Vec2 point) const;

    Vec2 foot, head;
    float width = 1;

protected:
    void WhenEnabled() override { InvalidateMap(); }
    void WhenDisabled() override { InvalidateMap(); }

private:
    void InvalidateMap();

    FIELDS(foot, head, width)
};
