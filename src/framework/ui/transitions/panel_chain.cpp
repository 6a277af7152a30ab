/*
 * Keeps a stack of opened panels: opening hides those below, and closing the top shows the one
 * beneath. An entry remembers its id, master and arguments, so that Show can open the panel if it
 * has none yet, or else just make it visible.
 */
#include "framework/ui/transitions/panel_chain.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void PanelChain::Open(EnumKey uiID, AbstractPanel* masterPanel, const Args& args) {
    for (const auto& action : m_Stack) action->Hide();
    // Held by pointer, so that the address given to the open listener stays good when the vector
    // grows.
    OpenAction& action = *m_Stack.emplace_back(std::make_unique<OpenAction>());
    action.m_UIID = uiID.value();
    action.m_MasterPanel = masterPanel;
    action.m_Args = args;
    action.Show();
}

void PanelChain::CloseTopPanel() {
    if (m_Stack.empty()) return;
    // Taken off the stack before closing, yet kept alive until Close has returned.
    const std::unique_ptr<OpenAction> top = std::move(m_Stack.back());
    m_Stack.pop_back();
    top->Close();
    if (!m_Stack.empty()) m_Stack.back()->Show();
}

void PanelChain::CloseRootPanel() const {
    UIMgr::S().ClosePanel(rootPanel);
}

void PanelChain::OpenAction::Show() {
    const PanelListener opened{this, &OpenAction::OnPanelOpen};
    if (!m_Panel && m_MasterPanel) {
        UIMgr::S().OpenDependPanel(m_MasterPanel->panelID(), m_UIID, opened, 1, m_Args);
    } else if (!m_Panel) {
        UIMgr::S().OpenPanel(m_UIID, opened, m_Args);
    }
    // Tested anew, because the listener may have set the panel during the open call.
    if (m_Panel) m_Panel->SetCustomVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() const {
    if (m_Panel) m_Panel->SetCustomVisibleFlag(false);
}

void PanelChain::OpenAction::Close() const {
    if (m_Panel && m_MasterPanel) return UIMgr::S().CloseDependPanel(m_MasterPanel->panelID(), m_UIID);
    UIMgr::S().ClosePanel(m_Panel);
}

} // namespace Brask
