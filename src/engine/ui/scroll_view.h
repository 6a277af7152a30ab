#pragma once

#include "base/delegate.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

/// Moves its content under the finger or the wheel, lets it coast, and springs it back from beyond its ends.
/// Unless it is given a size, it is as large as the content. Clipping is for a `Mask` to do.
class ScrollView : public Widget,
                   public UiContent,
                   public IDragHandler,
                   public IWheelHandler,
                   public IPointerDownHandler {
    COMPONENT(ScrollView, Widget)

public:
    /// Gives the normalised position, once in each frame in which it has changed.
    Signal<Vec2> onValueChanged;

    /// Unless one was set: "Content", "Viewport/Content", or else the first child. May be null.
    Ref<UiRect> content() const;
    void SetContent(UiRect* content) { m_Scrolled = content; }
    /// The content's parent.
    UiRect& viewport() const;

    /// (0,0) shows the content's bottom left corner and (1,1) its top right. Setting it ends any coasting.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    void StopMovement() { m_Velocity = {}; }

    Vec2 Measure(float maxWidth) override;
    bool CatchesPointer() const override { return true; }
    void EndPaint(const UiPaint& paint) override;

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_IsDragged = false; }
    void OnWheel(float notches) override;

    bool horizontal = false, vertical = true;

protected:
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    /// How far the view's bottom left corner lies from the content's, and how far it may.
    struct Travel {
        Vec2 offset, least, most;
        Vec2 Clamp(Vec2 point) const;
    };

    Travel MeasureTravel() const;
    void MoveTo(const Travel& travel, Vec2 offset);
    void Coast(const Travel& travel, float seconds);

    OptionalRef<UiRect> m_Scrolled;
    SpritePtr m_Thumb; ///< Marks the place along the right edge of a vertical view whose content is longer.

    bool m_IsDragged = false;
    Vec2 m_DragStartOffset, m_DragStartPoint;
    Vec2 m_Velocity, m_LastOffset, m_LastRange;
    std::optional<Vec2> m_Reported;

    FIELDS(horizontal, vertical, m_Scrolled, m_Thumb)
};
