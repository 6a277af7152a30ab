#pragma once

#include "base/delegate.h"
#include "base/geometry.h"

namespace Brask {

/// Watches a position along one axis and calls back at each trigger point that it passes, for endless scrolling.
class PositionTrigger {
public:
    enum class DirMode { X, Y, Z };
    using TargetPositionGetter = Delegate<Vec3()>;
    /// Answers the distance to the next trigger point. Without a positive one the trigger stops.
    using OnTriggerActive = Delegate<float()>;

    void Init(Vec3 initTriggerPos, TargetPositionGetter positionGetter, OnTriggerActive callBack, DirMode dirMode) {
        m_DirMode = dirMode;
        m_TriggerPosition = OnAxis(initTriggerPos);
        m_PositionGetter = std::move(positionGetter);
        m_OnTriggerActive = std::move(callBack);
    }

    /// Once a frame.
    void Refresh() {
        for (const Vec3 position = m_PositionGetter(); m_PositionGetter && IsPassTrigger(position);) {
            const float step = m_OnTriggerActive(), before = m_TriggerPosition;
            AddTriggerOffset(step);
            if (!(m_TriggerPosition > before)) m_PositionGetter = nullptr;
        }
    }

    void AddTriggerOffset(float value) { m_TriggerPosition += value; }
    bool IsPassTrigger(Vec3 targetPosition) const { return OnAxis(targetPosition) >= m_TriggerPosition; }

private:
    float OnAxis(Vec3 v) const { return m_DirMode == DirMode::X ? v.x : m_DirMode == DirMode::Y ? v.y : v.z; }

    float m_TriggerPosition = 0;
    DirMode m_DirMode = DirMode::X;
    TargetPositionGetter m_PositionGetter;
    OnTriggerActive m_OnTriggerActive;
};

} // namespace Brask
