// Components that put a node where the pointer, or another node, is.
#pragma once

#include "engine/animation/ease.h"
#include "engine/ui/widget.h"

namespace Brask {

/// Pops a box up at the pointer, opening towards the middle of the screen and staying inside this container.
class PositionAdjuster : public Widget {
    COMPONENT(PositionAdjuster, Widget)

public:
    void AdjustPosition();

private:
    Ref<UiRect> m_Root;
    Vec2 m_Offset;
    float m_AnimTime = 0.2f;
    Ease m_AnimEase = Ease::OutQuint;

    FIELDS(m_Root, m_Offset, m_AnimTime, m_AnimEase)
};

/// Keeps its node at an offset from a target.
class FollowTarget : public Component {
    COMPONENT(FollowTarget, Component)

public:
    Ref<Node> target() const { return m_Target; }
    void SetTarget(Node* target);

private:
    void AfterFrame() override;

    OptionalRef<Node> m_Target;
    Vec3 m_Offset;
    Vec3 m_Axis = Vec3::One();   ///< How much of the target's position counts, axis by axis.
    bool m_LookAtTarget = false; ///< Turns the node's x axis back along the offset.

    FIELDS(m_Target, m_Offset, m_Axis, m_LookAtTarget)
};

} // namespace Brask
