/*
 * Moves the camera by touch and wheel, with an eased zoom and a glide after release. PanZoomInput
 * turns each frame's input into Zoom, Grab, Drag and Release; PanZoomCamera's AfterFrame then
 * plays out the pending zoom and the remaining speed. Drags, glides and zooms all pass through
 * MoveBy, which keeps the view within limits.
 */
#include "engine/input/pan_zoom.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace {

// Rates of exponential decay, per second.
constexpr float kGlideFriction = 5, kSpeedSmoothing = 25, kZoomEasing = 14;
constexpr float kRestingSpeed = 0.05f;
constexpr float kZoomPerNotch = 0.88f;

// Exponential decay does not depend on the frame rate: two steps of 10 ms take away as much as one
// of 20.
float ShareGone(float rate, float elapsed) {
    return 1 - std::exp(-rate * elapsed);
}

/// Keeps a view of half-length `reach` between `low` and `high`, or in their middle if it cannot fit.
float Confine(float centre, float reach, float low, float high) {
    return low + reach > high - reach ? (low + high) / 2 : std::clamp(centre, low + reach, high - reach);
}

} // namespace

Camera& PanZoomCamera::camera() const {
    return Require(node().PeekComponent<Camera>());
}

void PanZoomCamera::Grab() {
    m_Held = enabled();
    m_Velocity = {};
}

void PanZoomCamera::Drag(Vec2 screenDelta) {
    if (!m_Held) return;
    const Vec2 offset = -screenDelta / camera().pixelsPerUnit();
    MoveBy(offset);
    if (const float elapsed = Time::unscaledDeltaTime(); elapsed > 0)
        m_Velocity = Lerp(m_Velocity, offset / elapsed, ShareGone(kSpeedSmoothing, elapsed));
}

void PanZoomCamera::Release() {
    m_Held = false;
}

void PanZoomCamera::Zoom(float factor, Vec2 screenPoint) {
    if (!enabled()) return;
    const float size = camera().orthographicSize;
    // Clamping the size being headed for, not the current one, lets quick notches add up: from
    // size 10, two notches of 0.88 aim at 7.744. The logarithm turns factors into sums, so
    // EaseZoom can spend it in parts.
    m_PendingZoom = std::log(std::clamp(size * std::exp(m_PendingZoom) * factor, minSize, maxSize) / size);
    m_ZoomPoint = screenPoint;
}

void PanZoomCamera::Halt() {
    m_Held = false;
    m_Velocity = {};
    m_PendingZoom = 0;
}

void PanZoomCamera::LookAt(Vec2 centre) {
    Halt();
    MoveBy(centre - node().position().xy());
}

void PanZoomCamera::AfterFrame() {
    const float elapsed = Time::unscaledDeltaTime();
    if (m_PendingZoom != 0) EaseZoom(elapsed);
    if (m_Held || m_Velocity.Length() < kRestingSpeed) return;
    const Vec2 lost = m_Velocity * ShareGone(kGlideFriction, elapsed);
    // The exact distance covered while the speed decays, so a glide from speed 10 covers just
    // under 2 units at any frame rate.
    MoveBy(lost / kGlideFriction);
    m_Velocity -= lost;
}

void PanZoomCamera::EaseZoom(float elapsed) {
    const float step = m_PendingZoom * (std::abs(m_PendingZoom) < 1e-3f ? 1 : ShareGone(kZoomEasing, elapsed));
    m_PendingZoom -= step;
    // The world point under the pointer is measured before and after the resize, and the view
    // moves by the difference.
    const Vec2 anchor = camera().ScreenToWorldPoint(m_ZoomPoint);
    camera().orthographicSize *= std::exp(step);
    MoveBy(anchor - camera().ScreenToWorldPoint(m_ZoomPoint));
}

void PanZoomCamera::MoveBy(Vec2 offset) {
    const Vec3 wanted = node().position() + offset;
    const Vec2 reach = camera().worldRect().size() / 2;
    node().SetPosition({Confine(wanted.x, reach.x, limits.x, limits.max().x),
                        Confine(wanted.y, reach.y, limits.y, limits.max().y), wanted.z});
}

void PanZoomInput::WhenDisabled() {
    m_Following = false;
    if (const auto view = GetComponent<PanZoomCamera>()) view->Halt();
}

void PanZoomInput::EachFrame() {
    PanZoomCamera& view = Require(node().PeekComponent<PanZoomCamera>());
    const Gesture& touch = Gestures::S().touch();
    if (Input::wheel() != 0 && !touch.isOverUI)
        view.Zoom(std::pow(kZoomPerNotch, Input::wheel()), Input::pointerPosition());

    if (Input::pointerDown() && !touch.isOverUI) {
        m_Following = true;
        m_LastPoint = touch.position;
        view.Grab();
    }
    if (!m_Following) return;
    // Until hasMoved, m_LastPoint stays where the finger came down, so the first drag also covers
    // the way within the threshold.
    if (touch.hasMoved) view.Drag(touch.position - std::exchange(m_LastPoint, touch.position));
    m_Following = Input::pointerHeld();
    if (!m_Following) view.Release();
}
