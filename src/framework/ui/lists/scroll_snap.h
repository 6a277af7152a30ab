// Making a scroll view come to rest on whole cells, and keeping it in range.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/scroll_view.h"

namespace Brask {

NAMED_ENUM(ScrollLayout, Vertical, Horizontal)

/// Glides a scroll view to one of `count` evenly spaced stops. With fewer than two it does nothing.
class ScrollSnapper : public Widget {
    COMPONENT(ScrollSnapper, Widget)

public:
    /// The normalised distance from one stop to the next.
    float cellPrecent() const { return m_StopCount > 1 ? 1.0f / static_cast<float>(m_StopCount - 1) : 0; }

    /// To the stop nearest a normalised position.
    void Move2Target(float precent);
    void MoveByIndex(int index) { Move2Target(cellPrecent() * static_cast<float>(index)); }
    void Move2Next() { Move2Target(precent() + cellPrecent()); }
    void Move2Pre() { Move2Target(precent() - cellPrecent()); }

    ScrollLayout layout = ScrollLayout::Vertical;

protected:
    ScrollView& scrollRect() const { return m_ScrollRect ? *m_ScrollRect : *GetComponent<ScrollView>(); }
    bool isVertical() const { return layout == ScrollLayout::Vertical; }
    /// The part of `v` that lies on the scrolling axis.
    float Along(Vec2 v) const { return isVertical() ? v.y : v.x; }
    float precent() const { return Along(scrollRect().normalizedPosition()); }

    int m_StopCount = 0;
    Tween m_AdjustTween;

private:
    OptionalRef<ScrollView> m_ScrollRect; ///< The one on the same node, when not set.

    FIELDS(layout, m_ScrollRect)
};

/// Snaps to a page when a drag ends; a long drag carries further.
class ScrollRectAutoAdjustPosition : public ScrollSnapper, public IDragHandler {
    COMPONENT(ScrollRectAutoAdjustPosition, ScrollSnapper)

public:
    void EnableAutoAdjust(int count) { m_StopCount = count; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Vec2 m_BeginPosition;
};

/// Takes away a scroll view's give at its ends.
class ScrollRectProtect : public Component {
    COMPONENT(ScrollRectProtect, Component)

private:
    void EachFrame() override;

    OptionalRef<ScrollView> m_Rect; ///< The one on the same node, when not set.

    FIELDS(m_Rect)
};

} // namespace Brask
