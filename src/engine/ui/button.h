#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/control.h"

/// Calls its listeners when tapped. While held it is painted smaller and darker, with all that lies below it.
class Button : public Control, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    COMPONENT(Button, Control)

public:
    Signal<> onClick;

    void OnPointerDown(const PointerEvent&) override { m_Held = interactable(); }
    void OnPointerUp(const PointerEvent&) override { m_Held = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void BeginPaint(UiPaint& paint) override;

protected:
    void WhenDisabled() override { m_Held = false; }

private:
    /// Replaces the node's image while the button is not interactable. Without one it is tinted instead.
    SpritePtr m_DisabledSprite;
    Color m_DisabledTint{0.72f, 0.72f, 0.72f, 1};
    bool m_Sinks = true; ///< False for a backdrop or any other area that should not move under the finger.
    bool m_Held = false;

    FIELDS(m_DisabledSprite, m_DisabledTint, m_Sinks)
};

/// Reports the beginning and the end of each press on its rectangle.
class PointerTrigger : public Widget, public IPointerDownHandler, public IPointerUpHandler {
    COMPONENT(PointerTrigger, Widget)

public:
    Signal<const PointerEvent&> onPointerDown, onPointerUp;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }
    bool CatchesPointer() const override { return true; }
};
