#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/spotlight.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The tutorial's spotlight. It darkens the screen but for a circle over a target, and lets only touches inside the
/// target through: `<Spotlight script="CircleShaderControl" fill="both" anchor="center"/>`.
class CircleShaderControl : public Component, public IRaycastFilter {
    COMPONENT(CircleShaderControl, Component)

public:
    /// Closes in on the target from far outside the screen, then pulses.
    void Init(UiRect* target);
    /// The same with a second circle, at a point of the canvas.
    void InitTwoTarget(UiRect* target, Vec2 targe2Pos);
    /// Only filters touches.
    void InitAsNoBlack(UiRect* target);
    /// The circle stays as it is.
    void EndGuide();

    float currentRadius() const { return m_CurrentRadius; }
    bool IsRaycastLocationValid(Vec2 screenPoint) override;

private:
    void WhenEnabled() override;
    void WhenDestroyed() override { EndGuide(); }
    Spotlight& veil() const;
    Rect TargetRect() const;
    void Aim(UiRect* target);
    void CloseInFrom(float radius);
    void Pulse();
    void SetRadius(float radius);

    Tween m_Tweener, m_Tweener2;
    Ref<UiRect> m_Target;
    std::vector<Vec2> m_Centers;
    float m_Radius = 0, m_CurrentRadius = 0;
};

} // namespace Moxhaven::Game
