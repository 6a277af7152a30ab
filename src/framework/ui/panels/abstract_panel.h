#pragma once

#include "framework/ui/panels/abstract_page.h"

namespace Brask {

class AbstractPanel;

// Flags: what a shown panel does to those below it.
NAMED_ENUM_OF(PanelHideMask, uint8_t, None = 0, UnInteractive = 1, Hide = 2)

// Flags: BLOCK keeps the key from the panels below, PROCESS marks it as handled.
NAMED_ENUM(BackKeyCodeResult, NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3)

using PanelListener = Delegate<void(AbstractPanel*)>;

/// A view that `UIMgr` opens, stacks and closes.
class AbstractPanel : public AbstractPage {
    COMPONENT(AbstractPanel, AbstractPage)

public:
    /// 1 or more fixes the panel's place in the stack.
    virtual int sortIndex() const { return -1; }
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    virtual void OnBecomeHide() {}
    virtual void OnBecomeVisible() {}
    virtual void OnTransitionFinish(bool /*mode*/) {}

    PanelHideMask hideMask() const { return m_HideMask; }
    void SetHideMask(PanelHideMask mask);
    /// The panel's own wish to be shown.
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void SetCustomVisibleFlag(bool visible);
    int64_t lastOpenFrame() const { return m_LastOpenFrame; }

    // For the manager.

    /// Opens the panel and its pages, then hands over the arguments.
    void DeliverOpen(const Args& args);
    void OnPanelClose() { SendViewEvent(ViewEvent::OnPanelClose); }
    bool isOrderDirty() const { return m_IsOrderDirty; }
    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    /// The first sorting order that is free above this panel's canvases.
    int maxSortingOrder() const { return m_MaxSortingOrder; }
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    void UpdateCanvasSortingOrder();

protected:
    /// After `OnOpen`, and again whenever an open panel is opened anew.
    virtual void OnPanelOpen(const Args& /*args*/) {}

    void OnViewEvent(ViewEvent e, const Args& args) override;
    void BeforDestroy() override;
    void WhenStarted() override;

private:
    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true, m_IsOrderDirty = false;
    int m_SortingOrder = -1, m_MaxSortingOrder = -1;
    int64_t m_LastOpenFrame = -1;

    FIELDS(m_HideMask)
};

} // namespace Brask
