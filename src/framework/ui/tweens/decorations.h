// Small components that keep a screen moving.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

class Graphic;
class Image;

namespace Brask {

/// Swings its target when pressed, less and less until it stops.
class CircleRotateAnim : public Component, public IPointerDownHandler {
    COMPONENT(CircleRotateAnim, Component)

public:
    void StartAction();
    void OnPointerDown(const PointerEvent&) override { StartAction(); }

    Action OnFinish;

private:
    void WhenEnabled() override { m_Target->SetLocalRotation(0); }
    Routine Swing(float amplitude, float decay);

    float m_MaxOffsetAngle = 45;
    float m_DecalFactor = 10; ///< Degrees of amplitude lost in a second.
    float m_RotateSpeed = 10; ///< Degrees of phase in a second.
    bool m_RandomDecalFactor = false;
    Ref<Node> m_Target;

    FIELDS(m_MaxOffsetAngle, m_DecalFactor, m_RotateSpeed, m_RandomDecalFactor, m_Target)
};

/// Makes images twinkle.
class StarAnim : public Component {
    COMPONENT(StarAnim, Component)

public:
    void ShowOnce();
    void ShowLoop() { StartRoutine(FlashForEver()); }

private:
    void WhenCreated() override;
    Routine FlashForEver();
    /// Each span is the least and the most seconds.
    void Flash(float delay, Vec2 rise, Vec2 fall);

    std::vector<Ref<Image>> m_Stars; ///< All images here and below, when the template names none.
    bool m_IsAutoPlay = true;

    FIELDS(m_Stars, m_IsAutoPlay)
};

/// Drifts across a rectangle of its parent on a wavy line, again and again.
class CloudAnim : public Component {
    COMPONENT(CloudAnim, Component)

private:
    void WhenCreated() override;
    void EachFrame() override;
    void RandomPath();

    Rect m_Rect;
    float m_SpeedX = 10;
    float m_R = 5, m_BaseY = 0, m_CurrentSpeed = 0;
    Vec3 m_OriPosition;

    FIELDS(m_Rect, m_SpeedX)
};

/// Turns one page over into another.
class FlipAnim : public Component {
    COMPONENT(FlipAnim, Component)

public:
    void FlipPage(Ease easeType = Ease::OutQuad, float duration = 0.3f);

private:
    Ref<Node> m_FrontPage, m_BackPage;

    FIELDS(m_FrontPage, m_BackPage)
};

class RotateForever : public Component {
    COMPONENT(RotateForever, Component)

private:
    void WhenEnabled() override;
    void WhenDisabled() override { m_Spin.Kill(); }

    OptionalRef<Node> m_object; ///< Its own node, when not set.
    float m_Duration = 5;       ///< Of one turn.
    bool clockwise = true;
    Tween m_Spin;

    FIELDS(m_object, m_Duration, clockwise)
};

/// Makes a graphic the fainter the earlier it comes among its siblings.
class AlphaGradient : public Component {
    COMPONENT(AlphaGradient, Component)

private:
    void EachFrame() override;

    OptionalRef<Graphic> m_Target; ///< The one on the same node, when not set.
    float m_MaxStep = 0.2f;

    FIELDS(m_Target, m_MaxStep)
};

} // namespace Brask
