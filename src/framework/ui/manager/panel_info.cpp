/*
 * Carries one panel from the requests of its masters to the screen. Each request is filed under
 * its master, and the master with the highest sort index is chosen; loading then creates the
 * panel, and `OpenPanel` delivers the chosen request once the panel's node is active. Hiding parks
 * the node elsewhere and leaves it active. When no request is left the next master is `kNone`,
 * which is also how a finished load learns that the panel was closed.
 */
#include "framework/ui/manager/panel_info.h"

#include "engine/templates/template.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/runner.h"
#include "framework/ui/layout/ui_tools.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void PanelInfo::Set(int uiID, int panelID) {
    m_UIID = uiID;
    m_PanelID = panelID;
}

void PanelInfo::OnCacheReset() {
    // The loader goes back first, because the assignment below drops the pointer to it.
    if (m_ResLoader) m_ResLoader->Recycle2Cache();
    // The flag outlives the reset; the assignment would otherwise clear it.
    const bool isInPool = cacheFlag;
    *this = PanelInfo();
    cacheFlag = isInPool;
}

void PanelInfo::AddMaster(int master, int sortIndexOffset, const Args& args) {
    if (master <= 0) return;
    // Built before the old request is dropped, since `args` may refer to the arguments stored in
    // it. Asking again also moves a master to the back, which makes it the newest.
    OpenParam request{master, sortIndexOffset, args};
    DropRequest(master);
    m_OpenInfoList.push_back(std::move(request));
    SelectNextMaster();
}

void PanelInfo::RemoveMaster(int panelID) {
    if (panelID < 1) return;
    // Closing a panel that is shown for another master withdraws that master's request too.
    if (panelID == m_PanelID) DropRequest(m_NextMaster);
    DropRequest(panelID);
    // Losing any other master leaves the choice alone, so the panel does not hear its open again.
    if (panelID == m_NextMaster || panelID == m_PanelID) SelectNextMaster();
}

const PanelInfo::OpenParam* PanelInfo::GetOpenInfo(int master) const {
    const auto found = std::ranges::find(m_OpenInfoList, master, &OpenParam::MasterID);
    return found == m_OpenInfoList.end() ? nullptr : &*found;
}

void PanelInfo::DropRequest(int master) {
    std::erase_if(m_OpenInfoList, [master](const OpenParam& request) { return request.MasterID == master; });
}

void PanelInfo::SelectNextMaster() {
    const auto recordOf = [](const OpenParam& request) { return UIMgr::S().FindPanelInfoByPanelID(request.MasterID); };
    // Masters that have no record any more are dropped here, so the lookups below cannot come back
    // null.
    std::erase_if(m_OpenInfoList, [&](const OpenParam& request) { return !recordOf(request); });

    // Clearing the current master makes the next `OpenPanel` deliver again, even if the same
    // master wins.
    m_NextMaster = m_CurrentMaster = kNone;
    int best = kNone, offset = 0;
    // Goes from newest to oldest and takes only a higher index, so the newest wins a tie. A master
    // whose index is still `kNone` is passed over, so a panel opened for itself needs an index
    // before its own request is added.
    for (auto request = m_OpenInfoList.rbegin(); request != m_OpenInfoList.rend(); ++request) {
        const int index = recordOf(*request)->sortIndex();
        if (index <= best) continue;
        best = index;
        m_NextMaster = request->MasterID;
        // The panel's own index already counts in full; adding an offset to it would shift it
        // further with each selection.
        offset = m_NextMaster == m_PanelID ? 0 : request->SortIndexOffset;
    }
    m_SortIndex = best + offset;
}

void PanelInfo::AddOpenCallback(PanelListener listener) {
    if (m_Panel) {
        listener(m_Panel);
    } else {
        m_OpenListeners.Add(std::move(listener));
    }
}

void PanelInfo::CallOpenCallbck() {
    // The list is emptied before the listeners run, so each is called once whatever they do to
    // this record.
    std::exchange(m_OpenListeners, {})(m_Panel);
}

void PanelInfo::Load(const UIData& data, const Args& args, const Delegate<void(const Template*)>& loaded) {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("PanelInfo");
    // A second owner keeps the loader alive should `loaded` lead to this record being reset.
    const ResLoaderPtr loader = m_ResLoader;
    UIMgr::CollectDynamicResource(data, *loader, args);
    if (const Asset asset = loader->LoadSync(data.fullPath())) loaded(asset.As<Template>().get());
}

void PanelInfo::LoadPanelResAsync() {
    // Only the first call loads; later ones find another state and return. The load itself is
    // `LoadSync`, so its result is handled before this returns.
    if (m_PanelState != ePanelState::UnInit) return;
    m_PanelState = ePanelState::Loading;
    const UIData* data = UIDataTable::Get(m_UIID);
    if (!data) return;
    const OpenParam* request = GetOpenInfo(m_NextMaster);
    Load(*data, request ? Args(request->Args) : Args(), {this, &PanelInfo::OnPanelResLoadSuccess});
}

void PanelInfo::OnPanelResLoadSuccess(const Template* blueprint) {
    if (m_NextMaster < 0) {
        // Lets a later open start the load again.
        m_PanelState = ePanelState::UnInit;
        return Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
    }
    const UIData& data = *UIDataTable::Get(m_UIID);
    if (!blueprint) return Log::e("Failed to Load UI Blueprint:{0} Path:{1}", m_UIID, data.fullPath());

    m_PanelState = ePanelState::Ready;
    const Ref<Node> instance = UIMgr::S().InstantiateUIBlueprint(*blueprint, *UIMgr::S().uiRoot()->panelRoot());
    const Ref<AbstractPanel> panel = instance->GetComponent<AbstractPanel>();
    if (!panel) {
        instance->SetActive(true);
        return Log::e("Not Find Panel Class In Blueprint For Panel:{0}", m_UIID);
    }
    UIMgr::CheckClass(data, *panel);
    m_Panel = panel;
    panel->SetPanelID(m_PanelID);
    panel->SetUiID(m_UIID);
    // The flag may have been set before there was a panel to pass it to.
    panel->SetCustomVisibleFlag(m_CustomVisibleFlag);
    // The place the panel returns to when shown. It is read here because hiding overwrites the
    // node's position.
    m_DefaultPos = instance->localPosition();
    UIMgr::S().SetPanelSortingOrderDirty();
}

void PanelInfo::OpenPanel() {
    if (m_NextMaster == m_CurrentMaster) return;
    // The open stays pending until the panel exists and `SetActive` has woken its node. With
    // `kNone` the code goes on, to record that no master is current.
    if (m_NextMaster >= 0 && (!m_Panel || !m_Panel->node().activeSelf())) return;
    const OpenParam* request = GetOpenInfo(m_NextMaster);
    if (!request) m_NextMaster = kNone;
    m_CurrentMaster = m_NextMaster;
    if (!request) return;

    // The hook may close the panel, and the pool may hand this record straight to another.
    const int opened = m_PanelID;
    // The arguments are captured by value, since the hook may change the request list that
    // `request` points into.
    ERunner::Run([this, args = request->Args] { m_Panel->DeliverOpen(args); });
    if (m_PanelID == opened) ERunner::Run([this] { CallOpenCallbck(); });
}

void PanelInfo::ClosePanel(bool destroy) {
    const Ref<AbstractPanel> panel = m_Panel;
    if (!panel) return;
    panel->OnPanelClose();
    if (!destroy) {
        SetActive(false, false);
    } else if (panel) {
        panel->node().Destroy();
        m_Panel = nullptr;
    }
}

int PanelInfo::sortIndex() const {
    // The panel's own index wins from 1 upward: 50 on the panel and 30 here give 50, but 0 on the
    // panel gives 30.
    return m_Panel && m_Panel->sortIndex() >= 1 ? m_Panel->sortIndex() : m_SortIndex;
}

PanelHideMask PanelInfo::hideMask() const {
    // A panel switched off by its custom flag must not go on hiding others.
    return m_Panel && m_CustomVisibleFlag ? m_Panel->hideMask() : PanelHideMask::None;
}

void PanelInfo::SetCustomVisibleFlag(bool visible) {
    m_CustomVisibleFlag = visible;
    if (m_Panel) m_Panel->SetCustomVisibleFlag(visible);
}

void PanelInfo::SetActive(bool visible, bool interactive) {
    const Ref<AbstractPanel> panel = m_Panel;
    if (!panel) return;
    const bool shown = visible && panel->customVisibleFlag();
    const auto state = !shown        ? ePanelState::UnVisible
                       : interactive ? ePanelState::Interactive
                                     : ePanelState::OnlyVisible;
    // Spares the hooks and the move when nothing changed, unless `SetStateDirty` was called.
    if (state == m_PanelState && !m_IsStateDirty) return;
    m_PanelState = state;
    m_IsStateDirty = false;

    Node& node = panel->node();
    UIRoot& root = *UIMgr::S().uiRoot();
    if (shown) {
        // Copied before the node wakes, so that nothing run by the activation can alter it.
        const Vec3 home = m_DefaultPos;
        node.SetActive(true);
        UITools::SetObjectLayer(node, Layer::UI);
        UITools::SetGraphicRaycasterState(node, interactive);
        // Must come before the move home, while the node's position still names the parking place
        // to give back.
        root.ReleaseFreePos(node.localPosition());
        node.SetLocalPosition(home);
        panel->OnBecomeVisible();
    } else if (node.activeSelf()) {
        UITools::SetObjectLayer(node, Layer::HiddenUI);
        // The node stays active out of view, so `OpenPanel` can still deliver to it. A node that
        // was not yet active is left as it is.
        node.SetLocalPosition(root.RequireNextFreePos());
        panel->OnBecomeHide();
    }
}

void PanelInfo::LoadPageResAsync(int uiID, Node& parent, bool singleton, PageListener listener) {
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) return Log::e("Failed to load UI, Not Find UIData For:{0}", uiID);
    if (singleton) {
        // A second request for a singleton gets the finished page at once, or waits with the
        // others for the one being loaded.
        if (PageWrap* wrap = FindPageWrap(uiID))
            return wrap->m_Page ? listener(wrap->m_Page) : wrap->m_Listeners.Add(listener);
        // Entered before the load starts, so that a request made during it finds the entry and
        // does not load again.
        m_PageWrapList.push_back({uiID});
        m_PageWrapList.back().m_Listeners.Add(listener);
    }
    // The lambda holds references to this call's parameters, which works only while `Load` calls
    // it before returning.
    Load(*data, {},
         [&](const Template* blueprint) { OnPageResLoadSuccess(uiID, parent, blueprint, singleton, listener); });
}

void PanelInfo::OnPageResLoadSuccess(int uiID, Node& parent, const Template* blueprint, bool singleton,
                                     const PageListener& listener) {
    if (m_NextMaster < 0) return Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
    if (!blueprint) return Log::e("Failed to Attach Page!");

    const Ref<Node> instance = UIMgr::S().InstantiateUIBlueprint(*blueprint, parent);
    const Ref<AbstractPage> page = UIMgr::S().ProcessAttachPage(m_PanelID, uiID, *instance);
    if (!singleton) return listener(page);
    // Looked up afresh, because attaching the page may have changed the list and moved its
    // entries.
    if (PageWrap* wrap = FindPageWrap(uiID)) {
        // Stored before the listeners run, so that `GetPage` already finds it from within them.
        wrap->m_Page = page;
        std::exchange(wrap->m_Listeners, {})(page);
    }
}

Ref<AbstractPage> PanelInfo::GetPage(int uiID) {
    const PageWrap* wrap = FindPageWrap(uiID);
    // Also null while a singleton is still loading.
    return wrap ? wrap->m_Page : Ref<AbstractPage>();
}

PanelInfo::PageWrap* PanelInfo::FindPageWrap(int uiID) {
    const auto found = std::ranges::find(m_PageWrapList, uiID, &PageWrap::m_UIID);
    return found == m_PageWrapList.end() ? nullptr : &*found;
}

} // namespace Brask
