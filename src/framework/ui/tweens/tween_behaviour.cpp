#include "framework/ui/tweens/tween_behaviour.h"

namespace Brask {

void PositionTweenBehaviour::StartAnim(float delayTime) {
    // A move still waiting or running would fight the new one for the node.
    m_Tweener.Kill();
    if (!std::exchange(m_HasInit, true) && m_AutoSyncStartPosition) {
        startPos = m_IsLocalPosition ? node().localPosition() : node().position();
    }
    if (m_IsLocalPosition) {
        if (m_AdjustStartPosition) node().SetLocalPosition(startPos);
        m_Tweener = Tween::LocalMove(node(), endPos, m_Duration).SetEase(m_EaseMode, m_V0, m_V1);
    } else {
        if (m_AdjustStartPosition) node().SetPosition(startPos);
        m_Tweener = Tween::Move(node(), endPos, m_Duration).SetEase(m_EaseMode);
    }
    m_Tweener.SetDelay(delayTime > 0 ? delayTime : m_DelayTime);
}

} // namespace Brask
