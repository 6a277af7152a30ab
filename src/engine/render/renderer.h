#pragma once

#include "engine/scene/node.h"

class Camera;
class DrawList;

/// Whatever draws. A camera paints the renderers on its layers by rising `order`, then from the top of the world
/// down, so that what stands lower on the map stands in front, then in the order of the scene's tree.
class Renderer : public Component {
    COMPONENT(Renderer, Component)

public:
    /// `list.transform` comes set to take this node's own space to the screen, and may be changed.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;
    /// False for what does not stand on the ground, such as a canvas: within its order, only the tree places it.
    virtual bool SortsByHeight() const { return true; }
    /// True for what draws the renderers below its node itself, such as a canvas. The camera then leaves those
    /// alone, except for the ones that say the same.
    virtual bool DrawsSubtree() const { return false; }

    int order = 0;
    /// Inside a canvas, goes by its `order` instead of being painted in its turn.
    bool leavesCanvas = false;
    FIELDS(order, leavesCanvas)
};

/// Makes the renderers at and below its node take one place among the others, by this `order` and this node's
/// height. Among themselves they go by their own order and then by the tree.
class SortGroup final : public Component {
    COMPONENT(SortGroup, Component)

public:
    int order = 0;
    FIELDS(order)
};
