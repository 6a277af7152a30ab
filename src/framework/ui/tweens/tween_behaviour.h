// Tweens that a template sets up.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace Brask {

class TweenBehaviour : public Component {
    COMPONENT(TweenBehaviour, Component)

public:
    /// A delay above 0 replaces the template's.
    virtual void StartAnim(float delayTime) = 0;
    virtual void StopAnim() = 0;

protected:
    void WhenStarted() override {
        if (m_AutoPlayOnStart) StartAnim(0);
    }

private:
    bool m_AutoPlayOnStart = false;

    FIELDS(m_AutoPlayOnStart)
};

class PositionTweenBehaviour : public TweenBehaviour {
    COMPONENT(PositionTweenBehaviour, TweenBehaviour)

public:
    void StartAnim(float delayTime) override;
    void StopAnim() override { m_Tweener.Kill(); }

    Vec3 startPos, endPos;

private:
    float m_DelayTime = 0, m_Duration = 0.6f;
    bool m_IsLocalPosition = true;
    bool m_AutoSyncStartPosition = false; ///< Takes `startPos` from where the node is when it first plays.
    bool m_AdjustStartPosition = true;    ///< Jumps to `startPos` before it moves.
    Ease m_EaseMode = Ease::OutElastic;
    float m_V0 = 0.1f, m_V1 = 0.3f; ///< The amplitude and period of a local move's ease.

    Tween m_Tweener;
    bool m_HasInit = false;

    FIELDS(startPos, endPos, m_DelayTime, m_Duration, m_IsLocalPosition, m_AutoSyncStartPosition, m_AdjustStartPosition,
           m_EaseMode, m_V0, m_V1)
};

} // namespace Brask
