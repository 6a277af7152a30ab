#pragma once

#include "base/delegate.h"
#include "base/geometry.h"

#include <functional>

struct Gesture {
    Vec2 position;        ///< In screen pixels.
    Vec2 startPosition;   ///< Where the finger came down.
    Vec2 deltaPosition;   ///< Its way since the last frame.
    float actionTime = 0; ///< Unscaled seconds since it came down.
    bool isOverUI = false;
    bool hasMoved = false; ///< It has strayed too far to be a tap.
};

/// Reads the pointer as a finger on a touch screen.
class Gestures {
public:
    static Gestures& S();

    /// Whether a press at a screen point would land on the UI.
    bool IsOverUI(Vec2 screenPoint) const { return uiHitTest && uiHitTest(screenPoint); }
    /// How far a finger may stray and still be tapping, in screen pixels.
    static float dragThreshold();

    /// The touch in progress, or the last one.
    const Gesture& touch() const { return m_Touch; }

    /// Before each frame, so that the UI is judged as it was seen, before it reacts to the press.
    void LookUnderPointer();
    /// Sends the frame's gestures. It comes after the UI's turn, so a panel that a touch opens is not pressed by it.
    void Update();

    Signal<const Gesture&> onTouchStart;
    Signal<const Gesture&> onTouchDown; ///< Every later frame that the finger stays.
    Signal<const Gesture&> onTouchUp;
    Signal<const Gesture&> onDrag;  ///< Every frame that it moves, once past the threshold, if it began on a collider.
    Signal<const Gesture&> onSwipe; ///< The same if it began anywhere else.
    Signal<const Gesture&> onLongTap; ///< Every frame, once it has rested for a second.

    /// Filled in by the UI.
    std::function<bool(Vec2 screenPoint)> uiHitTest;

private:
    void Begin();
    void Continue();

    Gesture m_Touch;
    bool m_Touching = false, m_OnCollider = false;
};
