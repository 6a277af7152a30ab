#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

/// Paints the widgets at and below its node, in the order of the tree, through the camera that sees the node's layer.
/// A canvas inside another is painted in its turn, unless it overrides sorting: then it goes by its own `order`.
/// An outermost canvas without a `CanvasScaler` stands in the world.
class Canvas final : public Renderer {
    COMPONENT(Canvas, Renderer)

public:
    /// The nearest canvas at or above a node, or null.
    static Canvas* Of(const Node& node);
    const Canvas& rootCanvas() const;
    bool SortsItself() const;

    /// The topmost node of this canvas that catches the pointer at a point, or null.
    Node* HitTest(Vec2 screenPoint);
    /// Every node of this canvas that catches the pointer at a point, frontmost first; empty where `HitTest` is null.
    std::vector<Node*> HitTestAll(Vec2 screenPoint);

    void Draw(DrawList& list, const Camera& camera) override;
    bool SortsByHeight() const override { return false; }
    bool DrawsSubtree() const override { return true; }

    bool overrideSorting = false;

protected:
    void WhenAttached() override { UiRect::Of(node()); }
    void WhenEnabled() override;

private:
    Canvas* parentCanvas() const;
    float TextDensity(const Camera& camera) const;

    FIELDS(overrideSorting)
};

/// Lays an outermost canvas over its camera's whole view, at least as large as the design in both directions.
class CanvasScaler : public Widget {
    COMPONENT(CanvasScaler, Widget)

public:
    void Fit();

protected:
    void WhenEnabled() override { Fit(); }
    void EachFrame() override { Fit(); }
};

/// Lets the pointer reach the canvas on its node.
class Raycaster final : public Component {
    COMPONENT(Raycaster, Component)

public:
    /// The enabled ones, frontmost first.
    static std::vector<Raycaster*> All();

    /// Answers also while disabled.
    Node* Raycast(Vec2 screenPoint) const;
    std::vector<Node*> RaycastAll(Vec2 screenPoint) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Fades or shuts off everything at and below its node.
class CanvasGroup : public Widget {
    COMPONENT(CanvasGroup, Widget)

public:
    void BeginPaint(UiPaint& paint) override { paint.tint.a *= alpha; }
    bool LetsPointerIn(Vec2) const override { return blocksRaycasts; }
    bool AllowsInput() const override { return interactable; }

    float alpha = 1;
    bool interactable = true, blocksRaycasts = true;

    FIELDS(alpha, interactable, blocksRaycasts)
};

/// Clips what is painted and what can be pressed to its rectangle.
class Mask : public Widget {
    COMPONENT(Mask, Widget)

public:
    void BeginPaint(UiPaint& paint) override;
    void EndPaint(const UiPaint& paint) override;
    bool LetsPointerIn(Vec2 point) const override { return uiRect().placedRect().Contains(point); }
};
