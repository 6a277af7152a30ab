/*
 * Implements the repeating press and the image's touch area.
 */
#include "game/shell/input/press_buttons.h"

namespace Moxhaven::Game {

void ButtonClickStay::OnPointerDown(const PointerEvent&) {
    m_Repeating.Stop();
    m_Repeating = StartRoutine(Repeat(GetComponent<Button>()));
}

Routine ButtonClickStay::Repeat(Ref<Button> btn) {
    constexpr float kAtRest = 0.95f, kStep = 0.25f, kShortest = 0.1f;
    for (float interval = kAtRest; btn->interactable();) {
        // The first action comes at once, followed by waits of 0.7, 0.45 and 0.2 seconds, then 0.1
        // for as long as the button stays interactable.
        interval = std::max(interval - kStep, kShortest);
        clickAction();
        co_await WaitSeconds(interval);
    }
}

void PolygonButton::WhenStarted() {
    m_Image = GetComponent<Image>();
    m_Image->raycastTarget = true;
    m_Image->alphaHitThreshold = 0.1f;
}

} // namespace Moxhaven::Game
