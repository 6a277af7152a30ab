// Ways to draw effects just above or below a canvas, rather than in their turn inside it.
#pragma once

#include "engine/ui/canvas.h"

namespace Brask {

/// Follows the canvas whenever its panel is re-sorted.
class SortingOrderObserver : public Component {
    COMPONENT(SortingOrderObserver, Component)

public:
    virtual void OnSortingOrderUpdate();

private:
    OptionalRef<Canvas> m_TargetCanvas;
    OptionalRef<Renderer> m_Renderer;
    int m_OrderOffset = 0;

    FIELDS(m_TargetCanvas, m_Renderer, m_OrderOffset)
};

/// Orders every renderer that shows at and below its node, when asked to.
class SetEffectOrder : public Component {
    COMPONENT(SetEffectOrder, Component)

public:
    void SetOrder() const;
    void RefreshSortingOrder() const { SetOrder(); }

    OptionalRef<Canvas> parentCanvas;
    int offset = 0;

    FIELDS(parentCanvas, offset)
};

namespace UIEffectHelper {

/// `offsetOrder` above the nearest canvas at or above `parent`.
int GetLayerOffset(const Node* parent, int offsetOrder);
/// The effect keeps its place in the world.
void AddUIEffect(Node* parent, Node* effectRoot, int offsetOrder);

} // namespace UIEffectHelper

/// Keeps the particles below it inside its rectangle. Unlike a plain mask, it leaves the pointer alone.
class EffectMask : public Mask {
    COMPONENT(EffectMask, Mask)

public:
    bool LetsPointerIn(Vec2) const override { return true; }
};

} // namespace Brask
