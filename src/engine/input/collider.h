#pragma once

#include "base/polygon.h"
#include "engine/scene/node.h"

/// A shape in the world that a touch can find: a box, or the `outline` if it has one.
class Collider : public Component {
    COMPONENT(Collider, Component)

public:
    /// The frontmost enabled collider at a point of the world, or null: a bubble comes before anything else, and then
    /// what stands lowest on the map.
    static Ref<Collider> At(Vec2 worldPoint, LayerMask layers = kAllLayers);
    /// The same for a point of the screen, as the main camera sees it.
    static Ref<Collider> AtScreenPoint(Vec2 screenPoint, LayerMask layers = kAllLayers);

    bool Contains(Vec2 worldPoint) const;
    /// The box round it, in the world.
    Rect bounds() const;

    Vec2 size{1, 1};
    Vec2 offset; ///< Of the box's centre, or the outline's origin, from the node.
    Polygon outline;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    FIELDS(size, offset, outline)
};
