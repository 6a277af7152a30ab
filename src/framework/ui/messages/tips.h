// Components that make a panel go away when the player taps beside it.
#pragma once

#include "base/date_time.h"
#include "framework/ui/panels/abstract_panel.h"

class Raycaster;

namespace Brask {

/// Notices a tap that both begins and ends outside a white list of nodes, which starts as its own.
class TipsBehaviour : public Component {
    COMPONENT(TipsBehaviour, Component)

public:
    /// `findRaycaster` also tests with the nearest raycaster at or above the node.
    void AddWhiteObject(Node* object, bool findRaycaster = true);
    void AddGraphicRaycaster(Raycaster* raycaster);

protected:
    virtual void OnClickEmptyArea() {}

    void WhenCreated() override;
    void EachFrame() override;

private:
    bool CheckIsTouchInEmptyObject();
    bool IsHitWhiteObject(const Node* hit);

    std::vector<Ref<Raycaster>> m_GraphicRayCasterList;
    std::vector<Ref<Node>> m_WhiteObjectList;
    bool m_HasDown = false;
};

/// Closes or hides a panel at such a tap, unless the tap itself opened or re-stacked a panel.
class PanelDismisser : public TipsBehaviour {
    COMPONENT(PanelDismisser, TipsBehaviour)

public:
    /// Runs in place of the closing.
    void SetOnClickEmptyListener(Action listener) { m_Listener = std::move(listener); }

protected:
    void OnClickEmptyArea() override;
    void WhenDestroyed() override;
    /// Settles on the panel and starts following the stack.
    void WatchPanels();

    OptionalRef<AbstractPanel> m_Panel; ///< The one on the same node, when not set.

private:
    void OnPanelUpdate();

    bool m_CheckOnlyTop = true, m_UseAnimHide = false;
    Action m_Listener;
    int64_t m_PanelEventFrame = 0;

    FIELDS(m_Panel, m_CheckOnlyTop, m_UseAnimHide)
};

/// Is on only while its panel is open.
class TipsPanel : public PanelDismisser {
    COMPONENT(TipsPanel, PanelDismisser)

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnParentPanelEvent(int key, const Args& args);
};

/// Ignores taps for a moment after it starts.
class ClosePanelMask : public PanelDismisser {
    COMPONENT(ClosePanelMask, PanelDismisser)

private:
    void WhenStarted() override;
    void OnClickEmptyArea() override;

    float m_Delay = 1;
    DateTime m_StartedAt;

    FIELDS(m_Delay)
};

} // namespace Brask
