#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widgets.h"
#include "game/model/game_namespace.h"

// Two kinds of button that the engine's own does not cover.

namespace Moxhaven::Game {

/// Beside a button: repeats an action, faster and faster, while the button is held.
class ButtonClickStay : public Component, public IPointerDownHandler, public IPointerUpHandler {
    COMPONENT(ButtonClickStay, Component)

public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { m_Repeating.Stop(); }

    Action clickAction;

private:
    Routine Repeat(Ref<Button> btn);

    RoutineHandle m_Repeating;
};

/// Makes an image a button that counts only touches on its opaque part.
class PolygonButton : public Component,
                      public IPointerClickHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler {
    COMPONENT(PolygonButton, Component)

public:
    void OnPointerDown(const PointerEvent&) override { m_Image->SetColor({0.5f, 0.5f, 0.5f, 1}); }
    void OnPointerUp(const PointerEvent&) override { m_Image->SetColor(Color::White()); }
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    Action onClick;

private:
    void WhenStarted() override;

    Ref<Image> m_Image;
};

} // namespace Moxhaven::Game
