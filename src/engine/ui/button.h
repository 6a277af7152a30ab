#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/control.h"

/// Calls its listeners when tapped. While held it is painted smaller and darker, with all that lies below it.
class Button : public Control, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    COMPONENT(Button, Control)

public:
    Signal<> onClick;

    /// A button that is not ready looks disabled, yet still hears a tap, so that its owner can say why it cannot act.
    void SetReady(bool ready) { m_Ready = ready; }
    bool ready() const { return m_Ready; }

    void OnPointerDown(const PointerEvent&) override { m_Held = interactable(); }
    void OnPointerUp(const PointerEvent&) override { m_Held = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void BeginPaint(UiPaint& paint) override;

protected:
    void WhenDisabled() override { m_Held = false; }

private:
    bool looksLive() const { return interactable() && m_Ready; }

    /// Replaces the node's image while the button is not interactable or not ready. Without one it is tinted instead.
    SpritePtr m_DisabledSprite;
    Color m_DisabledTint{0.72f, 0.72f, 0.72f, 1};
    bool m_Sinks = true; ///< False for a backdrop or any other area that should not move under the finger.
    bool m_Held = false;
    bool m_Ready = true;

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
