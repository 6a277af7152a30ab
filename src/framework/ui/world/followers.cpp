/*
 * Places nodes by what they follow: a popup box once per call at the pointer, and a follower after
 * each frame at its target's scaled position plus an offset.
 */
#include "framework/ui/world/followers.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Brask {

void PositionAdjuster::AdjustPosition() {
    Node& box = m_Root->node();
    // A pop still running from an earlier call would go on scaling the box.
    Tween::KillAll(&box);
    box.SetLocalScale(Vec3::One());

    const Vec2 pointer = Input::pointerPosition();
    const Vec2 at = uiRect().ScreenToLocalPoint(pointer) + m_Offset;
    // Where the box's lower corner would land if it opened left and down. With `at` 400, width 300
    // and container edge -500, that is 100, so it fits and may open left.
    const Vec2 farCorner = at - m_Root->size(), edge = uiRect().rect().min();
    const bool opensLeft = pointer.x > Screen::size().x / 2 && farCorner.x >= edge.x;
    const bool opensDown = pointer.y > Screen::size().y / 2 && farCorner.y >= edge.y;
    m_Root->SetPivot({opensLeft ? 1.0f : 0.0f, opensDown ? 1.0f : 0.0f});
    m_Root->LayOut();
    box.SetPosition(node().TransformPoint(at));

    if (m_AnimTime <= 0) return;
    box.SetLocalScale({});
    Tween::Scale(box, 1, m_AnimTime).SetEase(m_AnimEase);
}

void FollowTarget::SetTarget(Node* target) {
    m_Target = target;
    AfterFrame();
}

void FollowTarget::AfterFrame() {
    if (!m_Target) return;
    const Vec3 target = m_Target->position();
    node().SetPosition(Vec3(target.x * m_Axis.x, target.y * m_Axis.y, target.z * m_Axis.z) + m_Offset);
    // A zero offset has no direction to turn to. An offset of (0, 2) gives -90 degrees, back down
    // towards the target.
    if (m_LookAtTarget && m_Offset.xy() != Vec2{})
        node().SetRotation(std::atan2(-m_Offset.y, -m_Offset.x) / kDegreesToRadians);
}

} // namespace Brask
