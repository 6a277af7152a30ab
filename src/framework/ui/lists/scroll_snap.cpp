/*
 * Glides a scroll view to evenly spaced stops, at the end of a drag or on request, and separately
 * holds a view within its range frame by frame.
 */
#include "framework/ui/lists/scroll_snap.h"

#include "base/numbers.h"
#include "framework/ui/tweens/tween_shortcuts.h"

namespace Brask {

void ScrollSnapper::Move2Target(float precent) {
    if (m_StopCount < 2) return;
    // With 5 stops, 0.6 becomes 2.4 and rounds to stop 2, which lies at 0.5.
    const int stop = RoundToInt(Clamp01(precent) * static_cast<float>(m_StopCount - 1));
    const auto scroll = isVertical() ? TweenExtend::DoScrollVertical : TweenExtend::DoScrollHorizontal;
    // Otherwise an earlier glide would go on pulling towards its own stop.
    m_AdjustTween.Kill();
    m_AdjustTween = scroll(scrollRect(), cellPrecent() * static_cast<float>(stop), 0.25f);
}

void ScrollRectAutoAdjustPosition::OnBeginDrag(const PointerEvent& event) {
    m_AdjustTween.Kill();
    m_BeginPosition = event.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(const PointerEvent& event) {
    // A horizontal drag of 200 to the left adds 0.4 to the position before it is rounded to a
    // stop.
    Move2Target(precent() + Along(m_BeginPosition - event.position) * (isVertical() ? 0.001f : 0.002f));
}

void ScrollRectProtect::EachFrame() {
    if (!m_Rect) m_Rect = GetComponent<ScrollView>();
    const Vec2 position = m_Rect->normalizedPosition();
    const Vec2 inRange{Clamp01(position.x), Clamp01(position.y)};
    if (position != inRange) m_Rect->SetNormalizedPosition(inRange);
}

} // namespace Brask
