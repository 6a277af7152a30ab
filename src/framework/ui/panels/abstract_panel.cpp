/*
 * Adds to a page what a panel in the stack needs: visibility, a hide mask and a place in the
 * drawing order. View events ask for showing, hiding or closing and are passed on to UIMgr, while
 * changes that affect the stack mark its order dirty there. A panel attached inside another page
 * leaves all this to the panel around it.
 */
#include "framework/ui/panels/abstract_panel.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "framework/runtime/core/runner.h"
#include "framework/ui/effects/effect_order.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void AbstractPanel::SetHideMask(PanelHideMask mask) {
    if (std::exchange(m_HideMask, mask) != mask && !parentPage()) UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::SetCustomVisibleFlag(bool visible) {
    if (std::exchange(m_CustomVisibleFlag, visible) == visible || parentPage()) return;
    UIMgr::S().SetPanelVisible(this, visible);
    UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::DeliverOpen(const Args& args) {
    m_LastOpenFrame = Time::frameCount();
    // Opens this view and its parts first, so OnOpen comes before OnPanelOpen. When the panel is
    // already open, OnOpen is skipped but OnPanelOpen still gets the new arguments.
    SendViewEvent(ViewEvent::OnPanelOpen);
    ERunner::Run([&] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    // An unchanged order returns early, without applying the sibling index either, unless the
    // dirty flag forces a pass.
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    node().SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    // With order 100 and three canvases, they get 100 plus 0, 1 and 2 times CANVAS_OFFSET, and the
    // maximum ends one step beyond the last.
    m_MaxSortingOrder = m_SortingOrder;
    for (const Ref<Canvas>& canvas : GetComponentsInChildren<Canvas>(true)) {
        canvas->overrideSorting = true;
        canvas->order = m_MaxSortingOrder;
        m_MaxSortingOrder += UIMgr::CANVAS_OFFSET;
    }
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    // Observers are told once all canvases have their final order.
    for (const auto& observer : GetComponentsInChildren<SortingOrderObserver>()) observer->OnSortingOrderUpdate();
    m_IsOrderDirty = false;
}

void AbstractPanel::OnViewEvent(ViewEvent e, const Args&) {
    if (parentPage()) return;
    switch (e) {
    case ViewEvent::Action_ShowPanel: SetCustomVisibleFlag(true); break;
    case ViewEvent::Action_HidePanel: SetCustomVisibleFlag(false); break;
    case ViewEvent::Action_ClosePanel: UIMgr::S().ClosePanel(this); break;
    default: break;
    }
}

// An override has to call this one, as AbstractAnimPanel does, or UIMgr is not told that the panel
// is gone.
void AbstractPanel::BeforDestroy() {
    if (!parentPage()) UIMgr::S().OnPanelForceDestroy(this);
}

void AbstractPanel::WhenStarted() {
    if (parentPage()) return;
    // Without the flag, being given the same order again would leave the canvases untouched.
    m_IsOrderDirty = true;
    UIMgr::S().SetPanelSortingOrderDirty();
}

} // namespace Brask
