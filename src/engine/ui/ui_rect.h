#pragma once

#include "engine/scene/node.h"
#include "engine/ui/placement.h"

#include <array>
#include <utility>

class Camera;
class UiRect;

/// A component that gives its node's rectangle a natural size: a text, a picture, a layout.
class UiContent {
public:
    /// The size wanted when no more than `maxWidth` is on offer.
    virtual Vec2 Measure(float maxWidth) = 0;

protected:
    ~UiContent() = default;
};

/// The rectangle of a piece of UI, in design pixels about the node's position.
///
/// Under a layout it goes where the layout puts it, unless it has an `anchor`. Anywhere else it hangs from its anchor
/// in the parent's rectangle, and may be moved by its anchored position or by the node's own. A side with no given
/// length follows the content. Changes are laid out together, when a measure is next read or the canvas is drawn.
class UiRect final : public Component {
    COMPONENT(UiRect, Component)

public:
    /// The node's rectangle, added if it has none.
    static UiRect& Of(Node& node);

    /// In the node's own space.
    Rect rect();
    Vec2 size() { return rect().size(); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> worldCorners();
    Rect worldRect();
    /// The camera that draws it, or null.
    Camera* camera() const;
    /// In screen pixels.
    Rect screenRect();
    Vec2 ScreenToLocalPoint(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint) { return rect().Contains(ScreenToLocalPoint(screenPoint)); }

    Vec2 anchorMin() const;
    void SetAnchors(Vec2 min, Vec2 max);
    /// The point that sits on the node; the anchor, unless it was set.
    Vec2 pivot() const;
    void SetPivot(Vec2 pivot);
    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// The size, less what it spans of its parent.
    Vec2 sizeDelta();
    void SetSizeDelta(Vec2 size);
    /// Without a value, the side follows the content again.
    void SetWidth(std::optional<float> width);
    void SetHeight(std::optional<float> height);

    // For layouts and widgets.

    UiRect* parentRect() const;
    /// Something that its size or its children's places depend on has changed.
    void MarkDirty();
    /// Brings this rectangle and all that it depends on up to date.
    void LayOut();
    /// The rectangle as last laid out.
    Rect placedRect() const;
    /// The room it asks for, margins included.
    Vec2 Measure(float maxWidth);
    /// Takes its place in `slot` of the parent's space. Where it does not span the slot it goes by `alignment`.
    void PlaceInSlot(const Rect& slot, Vec2 span, Vec2 alignment);
    bool flows() const { return !m_Anchor; }
    Vec2 span() const { return m_Fill; }
    float grow() const { return m_Grow; }
    bool hasFixedWidth() const { return m_Fill.x == 0 && givenWidth(); }

protected:
    void WhenAttached() override { MarkDirty(); }
    void WhenParentChanged() override { m_Dirty = true; }
    void WhenChildrenChanged() override { MarkDirty(); }

private:
    struct Measurement {
        float maxWidth;
        Vec2 size;
    };

    std::optional<float> givenWidth() const { return m_Width || !m_Size ? m_Width : m_Size->x; }
    std::optional<float> givenHeight() const { return m_Height || !m_Size ? m_Height : m_Size->y; }
    void SplitSize();
    void Invalidate();
    Vec2 ContentSize(float maxWidth);
    Vec2 SizeWithin(Vec2 room, Vec2 span);
    void HangFromAnchor(const UiRect* parent);
    void MoveTo(Vec2 anchorPoint, Vec2 offset);
    void Resize(Vec2 size);

    std::optional<Vec2> m_Size;
    std::optional<float> m_Width, m_Height; ///< These win over `m_Size`.
    float m_MinWidth = 0, m_MinHeight = 0, m_MaxWidth = kUnbounded, m_MaxHeight = kUnbounded;
    std::optional<Anchor> m_Anchor, m_Pivot;
    Span m_Fill;
    Insets m_Margin;
    float m_Grow = 0; ///< Its share of the room that is left in a row or column.

    Vec2 m_AnchorPoint;                ///< In the parent's space.
    std::optional<Vec2> m_PlacedPoint; ///< Where the node was last put; if it is elsewhere, somebody moved it.
    Vec2 m_PlacedSize;
    std::vector<Measurement> m_Measurements;
    bool m_Dirty = true;

    FIELDS(m_Size, m_Width, m_Height, m_MinWidth, m_MinHeight, m_MaxWidth, m_MaxHeight, m_Anchor, m_Pivot, m_Fill,
           m_Margin, m_Grow, m_AnchorPoint, m_PlacedPoint)
};
