/*
 * Sizes rectangles from given points or another rectangle, and an orthographic camera from a
 * reference resolution.
 */
#include "framework/ui/layout/adjusters.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Brask {

void RectTransformModify::SetLocatingPoints(const std::vector<Vec3>& corners, Vec2 sizeOffset, Vec2 positionOffset) {
    if (corners.size() < 4) return;
    const Rect between = Rect::FromCorners(corners[0].xy(), corners[2].xy());
    uiRect().SetSizeDelta(between.size() + sizeOffset);
    uiRect().LayOut();
    node().SetLocalPosition(between.center() + positionOffset);
}

void SizeAdjuster::EachFrame() {
    if (!m_Target) return;
    const Vec2 size = m_Target->size() + m_Offset;
    // Written only on a difference, so a steady target causes no change.
    if (uiRect().sizeDelta() != size) uiRect().SetSizeDelta(size);
}

void CameraSizeAdjuster::WhenCreated() {
    if (!m_Camera) m_Camera = GetComponent<Camera>();
    Adjust();
}

void CameraSizeAdjuster::Adjust() {
    const Vec2 reference = m_ReferenceResolution / m_ReferencePixelsPerUnit;
    const float aspect = Screen::size().x / Screen::size().y;
    // Half the height to be seen, in world units. A reference of 1280 by 720 at 100 pixels per
    // unit gives 3.6 by height and, on a 4:3 screen, 4.8 by width; fitting takes 4.8, so the full
    // width shows.
    const float byHeight = reference.y / 2, byWidth = reference.x / (2 * aspect);
    const float matched = m_MatchMode == MatchMode::Height ? byHeight : byWidth;
    m_Camera->orthographicSize = m_NeedFit ? std::max(byHeight, byWidth) : matched;
}

} // namespace Brask
