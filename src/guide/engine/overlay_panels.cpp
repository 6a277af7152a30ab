/*
 * Reports a panel's sorting order to its opener, keeps a hand on a target node and cuts a hole
 * round a target rectangle. The hand and the hole are worked out from the target again in
 * EachFrame, so they follow it. The hand restarts its tween only when the target has moved.
 */
#include "guide/engine/overlay_panels.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace Brask {

void HighlightMaskPanel::OnPanelOpen(const Args& args) {
    if (!args.empty()) m_OnSortingLayerUpdateListener = args[0].TryGet<OrderListener>().value_or(nullptr);
    OnSortingLayerUpdate();
}

void HighlightMaskPanel::OnSortingLayerUpdate() {
    m_OnSortingLayerUpdateListener(GetComponent<Canvas>()->order);
}

Vec3 GuideHandPanel::GetHandPos() const {
    const Ref<UiRect> rect = m_Target->GetComponent<UiRect>();
    return rect ? Vec3(rect->worldRect().center()) : m_Target->position();
}

void GuideHandPanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return;
    m_Target = args[0].TryGet<Ref<Node>>().value_or(nullptr);
    if (args.size() > 1) m_OffsetPos = args.Get<Vec3>(1);
    // Without this reset, EachFrame would return early when the new target stands where the last
    // one did, and an offset given with it would go unused.
    m_OldPos.reset();
    EachFrame();
}

void GuideHandPanel::EachFrame() {
    if (!m_Target || m_OldPos == GetHandPos().xy()) return;
    m_OldPos = GetHandPos().xy();

    // The old tween has to stop first, or it would go on moving the hand away from the position
    // set here.
    Tween::KillAll(m_HandImage);
    m_HandImage->SetPosition(*m_OldPos);
    const Vec3 rest = m_HandImage->localPosition() + m_OffsetPos;
    m_HandImage->SetLocalPosition(rest);
    if (m_MoveToPos != Vec3()) Tween::LocalMove(*m_HandImage, rest + m_MoveToPos, 1).SetEase(Ease::Linear).SetLoops(-1);
}

Rect GuideHighlightMask::InOwnSpace(UiRect& other) const {
    return MapRect(node().localToWorld().Inverse(), other.worldRect());
}

void GuideHighlightMask::EachFrame() {
    if (!target || shape == HighlightShape::NONE) return SetHoles({});
    const Rect bounds = InOwnSpace(*target);
    // The hole covers 98% of each side. A 200 by 100 rectangle has half sides of 98 and 49, so
    // Circle takes radius 98, and CircleSquare with radiumRadio 0.5 rounds its corners by 24.5.
    const Vec2 half = bounds.size() * 0.49f;

    Hole hole{Rect::FromCorners(bounds.center() - half, bounds.center() + half)};
    if (shape == HighlightShape::Circle) hole = Hole::Circle(bounds.center(), std::max(half.x, half.y));
    if (shape == HighlightShape::CircleSquare) hole.cornerRadius = std::min(half.x, half.y) * radiumRadio;
    if (const auto list = target->GetComponentInParent<ScrollView>()) hole.clip = InOwnSpace(list->uiRect());
    SetHoles({hole});
}

} // namespace Brask
