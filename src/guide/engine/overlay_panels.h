// What the pointing commands put on screen.
#pragma once

#include "engine/ui/spotlight.h"
#include "framework/ui/panels/abstract_panel.h"

namespace Brask {

/// Darkens the screen, and tells whoever opened it its sorting order, so that they can lift a node above it.
class HighlightMaskPanel : public AbstractPanel {
    COMPONENT(HighlightMaskPanel, AbstractPanel)

public:
    using OrderListener = Delegate<void(int order)>;

private:
    void OnPanelOpen(const Args& args) override;
    void OnSortingLayerUpdate() override;

    OrderListener m_OnSortingLayerUpdateListener;
};

/// A hand that bobs on a node and follows it. Opened with {the node, an offset}.
class GuideHandPanel : public AbstractPanel {
    COMPONENT(GuideHandPanel, AbstractPanel)

public:
    Vec3 GetHandPos() const;

private:
    void OnPanelOpen(const Args& args) override;
    void EachFrame() override;

    Ref<Node> m_HandImage;
    Vec3 m_MoveToPos{0, 15};

    Ref<Node> m_Target;
    Vec3 m_OffsetPos;
    std::optional<Vec2> m_OldPos;

    FIELDS(m_HandImage, m_MoveToPos)
};

NAMED_ENUM(HighlightShape, NONE, Square, Circle, CircleSquare)

/// A veil with a hole round a rectangle, cut off where a scroll view cuts the rectangle off.
class GuideHighlightMask : public Spotlight {
    COMPONENT(GuideHighlightMask, Spotlight)

public:
    HighlightShape shape = HighlightShape::Square;
    OptionalRef<UiRect> target;
    float radiumRadio = 1; ///< Of `CircleSquare`: the corners' radius as a share of the smaller half side.

private:
    void EachFrame() override;
    Rect InOwnSpace(UiRect& other) const;

    FIELDS(shape, target, radiumRadio)
};

} // namespace Brask
