#pragma once

#include "engine/ui/ui_rect.h"

class DrawList;

/// How a node and what lies below it are being painted.
struct UiPaint {
    DrawList& list;
    Affine toScreen;     ///< From the node's own space.
    float pixelsPerUnit; ///< Of the canvas at rest: the density that text is drawn for.
    Color tint;
};

/// A component that lives on a rectangle of a canvas.
class Widget : public Component {
    COMPONENT(Widget, Component)

public:
    UiRect& uiRect() const;

    /// Runs before anything on the node is painted. What it changes holds for the node's whole subtree.
    virtual void BeginPaint(UiPaint&) {}
    virtual void Paint(const UiPaint&) {}
    /// Runs after the children.
    virtual void EndPaint(const UiPaint&) {}

    /// Whether the pointer can reach this node or anything below it at a point of the node's space.
    virtual bool LetsPointerIn(Vec2) const { return true; }
    /// Whether the pointer stops on this node's rectangle.
    virtual bool CatchesPointer() const { return false; }
    /// Whether a near miss counts, so that a small control still has room for a finger.
    virtual bool HasTouchMargin() const { return false; }
    /// While false, handlers at and below this node hear nothing, though they still stop the pointer.
    virtual bool AllowsInput() const { return true; }

protected:
    void WhenAttached() override { uiRect(); }

private:
    mutable Ref<UiRect> m_Rect;
};
