#pragma once

#include "framework/ui/panels/abstract_panel.h"

namespace Brask {

/// A drill-down: panels opened one over the other, of which only the newest shows.
class PanelChain {
public:
    /// With a master, the panel is opened as its depend panel.
    void Open(EnumKey uiID, AbstractPanel* masterPanel = nullptr, const Args& args = {});
    void CloseTopPanel();
    void CloseRootPanel() const;
    int panelCount() const { return static_cast<int>(m_Stack.size()); }

    Ref<AbstractPanel> rootPanel;

private:
    struct OpenAction : Object {
        void Show();
        void Hide() const;
        void Close() const;
        void OnPanelOpen(AbstractPanel* panel) { m_Panel = panel; }

        Ref<AbstractPanel> m_Panel, m_MasterPanel;
        int m_UIID = 0;
        Args m_Args;
    };

    std::vector<std::unique_ptr<OpenAction>> m_Stack;
};

} // namespace Brask
