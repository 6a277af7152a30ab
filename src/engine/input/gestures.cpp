/*
 * Turns each frame's pointer state from Input into touch signals, all carrying the one m_Touch.
 * LookUnderPointer has to run before Update, since Begin keeps the isOverUI it found. Begin also
 * fixes whether the touch started on a collider, which decides between onDrag and onSwipe for its
 * whole length.
 */
#include "engine/input/gestures.h"

#include "base/console.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

Gestures& Gestures::S() {
    static auto& gestures = *new Gestures; // Outlives the scene, whose components unsubscribe as they go.
    return gestures;
}

float Gestures::dragThreshold() {
    constexpr float kInches = 0.04f;
    return Screen::dpi() * kInches;
}

void Gestures::LookUnderPointer() {
    const bool inUse = Input::pointerHeld() || Input::pointerUp() || Input::wheel() != 0;
    m_Touch.isOverUI = inUse && IsOverUI(Input::pointerPosition());
}

void Gestures::Update() {
    if (Input::pointerDown())
        Begin();
    else if (m_Touching)
        Continue();
}

void Gestures::Begin() {
    const Vec2 point = Input::pointerPosition();
    m_Touch = {.position = point, .startPosition = point, .isOverUI = m_Touch.isOverUI};
    m_Touching = true;
    m_OnCollider = Collider::AtScreenPoint(point) != nullptr;
    onTouchStart(m_Touch);
}

void Gestures::Continue() {
    constexpr float kLongTapSeconds = 1;
    m_Touch.deltaPosition = Input::pointerPosition() - m_Touch.position;
    m_Touch.position = Input::pointerPosition();
    m_Touch.actionTime += Time::unscaledDeltaTime();
    // Once set it stays, so a finger that strays and comes back is no tap.
    m_Touch.hasMoved |= Distance(m_Touch.position, m_Touch.startPosition) > dragThreshold();
    m_Touching = Input::pointerHeld();
    // The frame of the release sends onTouchUp alone, even if the pointer moved.
    if (!m_Touching) return onTouchUp(m_Touch);

    Guarded([&] { onTouchDown(m_Touch); });
    if (m_Touch.hasMoved && m_Touch.deltaPosition != Vec2{}) (m_OnCollider ? onDrag : onSwipe)(m_Touch);
    if (!m_Touch.hasMoved && m_Touch.actionTime >= kLongTapSeconds) onLongTap(m_Touch);
}
