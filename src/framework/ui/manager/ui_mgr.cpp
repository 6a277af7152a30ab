// Opening, closing and caching.
#include "framework/ui/manager/ui_mgr.h"

#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "framework/data/files/project_path_config.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/runner.h"
#include "framework/runtime/events/engine_event_id.h"

namespace Brask {
namespace {

constexpr int kPooledRecords = 10;

void Recycle(const PanelInfoPtr& record) {
    ObjectPool<PanelInfo>::S().Recycle(record);
}

// An id without UIData gets an allowance of 0, so its panels are not kept when they close.
int CacheAllowance(int uiID) {
    const UIData* data = UIDataTable::Get(uiID);
    return data ? data->cacheCount() : 0;
}

} // namespace

void UIMgr::OnSingletonInit() {
    if (m_UIRoot) return;
    m_UIRoot = Scene::FindComponent<UIRoot>();
    if (!m_UIRoot) m_UIRoot = LoadUIRoot();
    if (!m_UIRoot) Log::e("Error:UIRoot Is Null.");
    ObjectPool<PanelInfo>::S().SetMaxCacheCount(kPooledRecords);
    EventSystem::S().Register(EngineEventID::BackKeyDown, {this, &UIMgr::OnBackKeyDownEvent});
}

Ref<UIRoot> UIMgr::LoadUIRoot() {
    const ResLoaderPtr loader = ResLoader::Allocate("UIMgr");
    const auto blueprint = loader->LoadSync(ProjectPathConfig::S().uiRootPath()).As<Template>();
    loader->Recycle2Cache();
    return blueprint ? blueprint->Instantiate()->GetComponent<UIRoot>() : Ref<UIRoot>();
}

// The record is made its own master, which is what holds it open until ClosePanelInfo strikes that
// entry.
void UIMgr::OpenPanel(EnumKey uiID, PanelType panelType, PanelListener listener, const Args& args) {
    const PanelInfoPtr record = LoadPanelInfo(uiID.value());
    if (!record) return;
    // A singleton that is already open gets a fresh index too, so opening it again in the Auto or
    // Top band lifts it above the earlier panels of that band.
    record->SetSortIndex(m_UIRoot->RequireNextPanelSortingOrder(panelType));
    Request(*record, record->panelID(), 0, std::move(listener), args);
}

void UIMgr::OpenDependPanel(int panelID, EnumKey uiID, PanelListener listener, int sortIndexOffset, const Args& args) {
    // Checked before LoadPanelInfo, which would otherwise put a record on the stack for a master
    // that is not there.
    if (!FindPanelInfoByPanelID(panelID)) return Log::e("OpenDependPanel Not Find PanelID:{0}", panelID);
    if (const PanelInfoPtr record = LoadPanelInfo(uiID.value()))
        Request(*record, panelID, sortIndexOffset, std::move(listener), args);
}

void UIMgr::Request(PanelInfo& record, int master, int sortIndexOffset, PanelListener listener, const Args& args) {
    record.AddMaster(master, sortIndexOffset, args);
    // Read before the listener is added, since a listener that runs at once may close the panel
    // and change the answer.
    const bool wasReady = record.isReady();
    if (wasReady) SetPanelSortingOrderDirty();
    // Added before the load starts, so that it is in place however soon the load ends.
    record.AddOpenCallback(std::move(listener));
    if (!wasReady) record.LoadPanelResAsync();
}

// Looks for a cached record first, then for an open one if the id is a singleton, and only then
// makes a new one. A cached record keeps its panel id. New ids count up from 1, so a master id
// below 1 can mean that there is none.
PanelInfoPtr UIMgr::LoadPanelInfo(int uiID) {
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:{0}", uiID);
        return nullptr;
    }
    PanelInfoPtr record = TakePanelFromCache(uiID);
    if (!record) {
        // Returns early because the record is already on the stack, and AddPanelInfo would log an
        // error for its id.
        if (PanelInfoPtr open = data->isSingleton() ? GetPanelFromActive(uiID) : nullptr) return open;
        record = ObjectPool<PanelInfo>::S().Allocate();
        record->Set(uiID, ++m_NextPanelID);
    }
    AddPanelInfo(record);
    return record;
}

PanelInfoPtr UIMgr::TakePanelFromCache(int uiID) {
    const auto found = std::ranges::find(m_CachedPanelList.rbegin(), m_CachedPanelList.rend(), uiID, &PanelInfo::uiID);
    if (found == m_CachedPanelList.rend()) return nullptr;
    // A pointer of its own, because the erase below destroys the list entry that `found` refers
    // to.
    const PanelInfoPtr record = *found;
    std::erase(m_CachedPanelList, record);
    return record;
}

// Keeps panel ids unique on the stack. The record goes to the end of the list and finds its real
// place at the next re-sort.
void UIMgr::AddPanelInfo(const PanelInfoPtr& record) {
    if (FindPanelInfoByPanelID(record->panelID())) return Log::e("Already Add Panel to Mgr.");
    m_ActivePanelInfoList.push_back(record);
    m_IsPanelInfoListChange = true;
}

void UIMgr::RemovePanelInfo(const PanelInfoPtr& record) {
    if (std::erase(m_ActivePanelInfoList, record) == 0) return Log::w("Already Remove Panel:{0}", record->uiID());
    m_IsPanelInfoListChange = true;
}

void UIMgr::ClosePanel(AbstractPanel* panel) {
    if (!panel) return;
    if (const PanelInfoPtr record = FindPanelInfoByPanelID(panel->panelID())) {
        ClosePanelInfo(record);
        // A panel that is no longer active but whose UI id is in the cache is left alone. With no
        // such id in the cache, it is closed and its node destroyed here, without a record.
        SetPanelSortingOrderDirty();
    } else if (std::ranges::count(m_CachedPanelList, panel->uiID(), &PanelInfo::uiID) == 0) {
        Log::e("Not Find PanelInfo For Panel:{0}", panel->node().name());
        panel->OnPanelClose();
        panel->node().Destroy();
    }
}

void UIMgr::ClosePanelAsUIID(EnumKey uiID) {
    // Goes through the whole stack, so several panels with this id all lose their hold on
    // themselves. One that another panel still holds open stays.
    FromTheTop([&](const PanelInfoPtr& record) {
        if (record->uiID() == uiID.value()) {
            ClosePanelInfo(record);
            SetPanelSortingOrderDirty();
        }
        return true;
    });
}

// Takes away only this master's hold. A panel with the id that has another master left is not
// closed.
void UIMgr::CloseDependPanel(int master, EnumKey uiID) {
    // Gathered in a list of its own, because closing while looping over the active list would
    // invalidate the loop.
    std::vector<PanelInfoPtr> dependants;
    for (const PanelInfoPtr& record : m_ActivePanelInfoList) {
        if (record->uiID() != uiID.value()) continue;
        record->RemoveMaster(master);
        dependants.push_back(record);
    }
    CloseMasterless(dependants);
    SetPanelSortingOrderDirty();
}

void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
    PanelInfoPtr record = panel ? FindPanelInfoByPanelID(panel->panelID()) : nullptr;
    if (!record) return;
    // No chain is longer than the stack, unless two panels depend on each other.
    for (size_t steps = allParent ? m_ActivePanelInfoList.size() : 1; steps > 0; --steps) {
        // A record that is its own master, or whose master is no longer active, stays where it is,
        // so any steps left over change nothing.
        if (const PanelInfoPtr master = FindPanelInfoByPanelID(record->currentMaster())) record = master;
    }
    ClosePanel(record->abstractPanel());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as it may be an entry of a list it leaves.
void UIMgr::ClosePanelInfo(PanelInfoPtr record) {
    // Read before the record is altered, so that the index given back and the id struck from the
    // dependants are those it had while open.
    const int panelID = record->panelID(), sortIndex = record->sortIndex();
    record->RemoveMaster(panelID);
    // Another master still needs the panel, so it stays on the stack with its place.
    if (record->nextMaster() > 0) return;

    // Must come before RemovePanelInfo, as the count includes this record. With an allowance of 1,
    // a lone panel gives 1 <= 1 and is kept; if a second one is open or cached, 2 <= 1 fails and
    // this one goes.
    const bool keep = record->isReady() && GetActiveAndCachedUICount(record->uiID()) <= CacheAllowance(record->uiID());
    RemovePanelInfo(record);
    m_UIRoot->ReleasePanelSortingOrder(sortIndex);
    // Done before the record closes, so that a nested ClosePanel call for the same panel finds its
    // id in the cache and does nothing.
    if (keep) m_CachedPanelList.push_back(record);
    record->ClosePanel(!keep);
    CheckNeedClosePanel(panelID);
    // Last, because the steps above still use the record. A kept one belongs to the cache and must
    // not go back to the pool.
    if (!keep) Recycle(record);
}

// Strikes a closed panel from every master list, then closes whatever has no master left. This
// works down a chain: if 2 depends on 1 and 3 on 2, closing 1 closes 2, whose own close comes back
// here and closes 3.
void UIMgr::CheckNeedClosePanel(int panelID) {
    FromTheTop([panelID](const PanelInfoPtr& record) {
        record->RemoveMaster(panelID);
        return true;
    });
    CloseMasterless(m_ActivePanelInfoList);
}

void UIMgr::CloseMasterless(const std::vector<PanelInfoPtr>& candidates) {
    // By id, because closing one may close others and send their records back to the pool.
    std::vector<int> panelIDs;
    for (const PanelInfoPtr& record : candidates) {
        if (record->nextMaster() < 1) panelIDs.push_back(record->panelID());
    }
    for (const int panelID : panelIDs) {
        // An id that an earlier round of this loop already closed is no longer found and is
        // skipped.
        if (const PanelInfoPtr record = FindPanelInfoByPanelID(panelID)) ClosePanelInfo(record);
    }
}

// Takes the record off the stack whatever masters it has, without caching it or calling its
// ClosePanel. Its dependants are still closed in the usual way.
void UIMgr::OnPanelForceDestroy(AbstractPanel* panel) {
    const PanelInfoPtr record = panel ? FindPanelInfoByPanelID(panel->panelID()) : nullptr;
    if (!record) return;
    RemovePanelInfo(record);
    CheckNeedClosePanel(record->panelID());
    Recycle(record);
    SetPanelSortingOrderDirty();
}

void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
    FromTheTop([&](const PanelInfoPtr& record) {
        // The filter picks what to destroy: true destroys the panel, false spares it. Returning
        // true here only moves the walk on to the next panel.
        if (filter && !filter(record->panelID(), record->uiID())) return true;
        RemovePanelInfo(record);
        m_UIRoot->ReleasePanelSortingOrder(record->sortIndex());
        record->ClosePanel(true);
        Recycle(record);
        return true;
    });
    DropFromCache([] { return true; });
}

void UIMgr::DropFromCache(const Delegate<bool(const PanelInfo&)>& unwanted) {
    std::erase_if(m_CachedPanelList, [&](const PanelInfoPtr& record) {
        if (!unwanted(*record)) return false;
        if (record->isReady()) record->abstractPanel()->node().Destroy();
        Recycle(record);
        return true;
    });
}

void UIMgr::ShortCachePanel(EnumKey uiID) {
    if (UIData* data = UIDataTable::Get(uiID)) ++data->shortCacheCount;
}

void UIMgr::UnShortCachePanel(EnumKey uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    --data->shortCacheCount;
    // The sweep covers the whole cache, so panels of other ids whose allowance is below 1 are
    // dropped as well.
    if (clean && data->cacheCount() < 1)
        DropFromCache([](const PanelInfo& record) { return CacheAllowance(record.uiID()) < 1; });
}

// Finds the topmost panel with the id. The result is also empty while that panel is still loading.
Ref<AbstractPanel> UIMgr::FindPanel(EnumKey uiID) const {
    const PanelInfoPtr record = GetPanelFromActive(uiID.value());
    return record ? record->abstractPanel() : Ref<AbstractPanel>();
}

int UIMgr::FindTopPanel(const std::vector<EnumKey>& filter, bool white) const {
    for (auto record = m_ActivePanelInfoList.rbegin(); record != m_ActivePanelInfoList.rend(); ++record) {
        const int id = (*record)->uiID();
        // With {5} as the filter and 5 above 7 on the stack, `white` gives 5 and otherwise 7. An
        // empty filter without `white` matches the first panel looked at.
        if ((std::ranges::count(filter, id, &EnumKey::value) > 0) == white) return id;
    }
    return PanelInfo::kNone;
}

// Searches open panels only; a cached record is not found by its id.
PanelInfoPtr UIMgr::FindPanelInfoByPanelID(int panelID) const {
    const auto found = std::ranges::find(m_ActivePanelInfoList, panelID, &PanelInfo::panelID);
    return found == m_ActivePanelInfoList.end() ? nullptr : *found;
}

PanelInfoPtr UIMgr::GetPanelFromActive(int uiID) const {
    const auto found =
        std::ranges::find(m_ActivePanelInfoList.rbegin(), m_ActivePanelInfoList.rend(), uiID, &PanelInfo::uiID);
    return found == m_ActivePanelInfoList.rend() ? nullptr : *found;
}

int UIMgr::GetActiveAndCachedUICount(int uiID) const {
    return static_cast<int>(std::ranges::count(m_ActivePanelInfoList, uiID, &PanelInfo::uiID) +
                            std::ranges::count(m_CachedPanelList, uiID, &PanelInfo::uiID));
}

void UIMgr::FromTheTop(const Delegate<bool(const PanelInfoPtr&)>& visit) const {
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        // The size is checked again at each step because a visit may shrink the list: if visiting
        // index 2 of three closes all of them, 1 and 0 are skipped. The copied pointer keeps the
        // record alive while the visit removes it from the list.
        if (i < m_ActivePanelInfoList.size() && !visit(PanelInfoPtr(m_ActivePanelInfoList[i]))) return;
    }
}

} // namespace Brask
