#pragma once

// Components that each switch something on or off.

#include "engine/scene/node.h"

class Toggle;

namespace Brask {

/// Hides its node some seconds of game time after it was shown.
class AutoDisableBehaviour : public Component {
    COMPONENT(AutoDisableBehaviour, Component)

public:
    float delayTime = -1; ///< 0 or less is never.

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnTimeReach() { SetActive(false); }

    int m_TimeItemID = -1;

    FIELDS(delayTime)
};

/// Shows one node while a toggle is on and another while it is off.
class ToggleExtend : public Component {
    COMPONENT(ToggleExtend, Component)

private:
    void WhenCreated() override;
    void OnToggleValueChange(bool value);

    OptionalRef<Toggle> m_Toggle; ///< The one on the same node, when not set.
    OptionalRef<Node> m_EnableStateRoot, m_DisableStateRoot;

    FIELDS(m_Toggle, m_EnableStateRoot, m_DisableStateRoot)
};

} // namespace Brask
