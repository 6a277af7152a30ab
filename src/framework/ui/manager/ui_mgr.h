#pragma once

#include "framework/runtime/core/mono_singleton.h"
#include "framework/ui/manager/panel_info.h"
#include "framework/ui/manager/ui_root.h"
#include "framework/ui/panels/ui_data.h"

class Text;

namespace Brask {

/// Hears of every panel that opens or closes and asks to be reported.
class IPanelEventLogger {
public:
    virtual void LogPanelOpen(const std::string& name, PanelEventLogType eventType) = 0;
    virtual void LogPanelClose(const std::string& name, PanelEventLogType eventType) = 0;

protected:
    ~IPanelEventLogger() = default;
};

/// Opens, stacks, hides, caches and closes panels by id.
///
///     UIMgr::S().OpenPanel(UIID::KitchenPanel, Args{FacilityType::Kitchen});
///
/// An open takes effect at the next re-sort, which is in this frame or the next. Hooks and listeners may open and close
/// panels freely.
class UIMgr : public TMonoSingleton<UIMgr> {
    COMPONENT(UIMgr, TMonoSingleton<UIMgr>)

public:
    using PanelCloseFilter = Delegate<bool(int panelID, int uiID)>;

    /// The step in sorting order from one canvas to the next.
    static constexpr int CANVAS_OFFSET = 10;

    void OnSingletonInit() override;

    Ref<UIRoot> uiRoot() const { return m_UIRoot; }
    /// The views' private bus, keyed by panel id.
    EventSystem& uiEventSystem() const { return *m_UIEventSystem; }

    // Opening. The listener of a panel that was open or cached runs at once, before the new open hook; that of one
    // that had to be loaded runs after it.

    void OpenPanel(EnumKey uiID, const Args& args = {}) { OpenPanel(uiID, PanelType::Auto, nullptr, args); }
    void OpenPanel(EnumKey uiID, PanelListener listener, const Args& args) {
        OpenPanel(uiID, PanelType::Auto, std::move(listener), args);
    }
    void OpenTopPanel(EnumKey uiID, PanelListener listener = {}, const Args& args = {}) {
        OpenPanel(uiID, PanelType::Top, std::move(listener), args);
    }
    void OpenBottomPanel(EnumKey uiID, PanelListener listener = {}, const Args& args = {}) {
        OpenPanel(uiID, PanelType::Bottom, std::move(listener), args);
    }
    void OpenPanel(EnumKey uiID, PanelType panelType, PanelListener listener, const Args& args);
    void OpenDependPanel(int panelID, EnumKey uiID, PanelListener listener = {}, int sortIndexOffset = 1,
                         const Args& args = {});

    // Closing.

    void ClosePanel(AbstractPanel* panel);
    void ClosePanelAsUIID(EnumKey uiID);
    void CloseDependPanel(int master, EnumKey uiID);
    /// Closes the master that `panel` is shown for, or the top of the chain of masters.
    void CloseParentPanel(AbstractPanel* panel, bool allParent = false);
    /// Also empties the cache, whatever the filter says.
    void DestroyAllPanel(const PanelCloseFilter& filter = {});
    /// A panel's node is going without the manager having asked.
    void OnPanelForceDestroy(AbstractPanel* panel);

    void ShortCachePanel(EnumKey uiID);
    void UnShortCachePanel(EnumKey uiID, bool clean = true);

    // Looking up.

    Ref<AbstractPanel> FindPanel(EnumKey uiID) const;
    /// The id of the top panel; with a filter, the top one that is in it (`white`) or is not. -1 when there is none.
    int FindTopPanel() const { return FindTopPanel({}, false); }
    int FindTopPanel(const std::vector<EnumKey>& filter, bool white) const;
    PanelInfoPtr FindPanelInfoByPanelID(int panelID) const;
    PanelInfoPtr GetPanelFromActive(int uiID) const;
    int GetActiveAndCachedUICount(int uiID) const;

    // The stack.

    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    void SetPanelStateDirtyByPanelId(int panelId);
    void SetPanelVisible(AbstractPanel* panel, bool visible);
    void SetPanelVisible(EnumKey uiID, bool visible);
    /// Acts as the hide mask of a panel above all others.
    PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void SetTopPanelHideMask(PanelHideMask mask);
    void ReSortPanel();

    // Pages inside panels.

    void AttachPage(int panelID, EnumKey uiID, Node* parent, PageListener listener = {}, bool singleton = true);
    Ref<AbstractPage> FindPanelPage(int panelID, EnumKey uiID) const;
    Ref<AbstractPage> ProcessAttachPage(int panelID, int uiID, Node& instance);

    // Instances.

    /// An inactive instance under `parent`, which is not created until it is shown.
    Ref<Node> InstantiateUIBlueprint(const Template& blueprint, Node& parent) const;
    static void CollectDynamicResource(const UIData& data, ResLoader& loader, const Args& args);
    static void CheckClass(const UIData& data, const AbstractPage& view);

    void LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) const;
    void LogPanelClose(const std::string& panelName, PanelEventLogType eventType) const;

    /// Counts a label that holds a whole number up to `count`, while `bouncing` hops.
    void RefreshTextAndImage(Node& bouncing, Text& label, int count);

    Ref<IPanelEventLogger> panelEventLogger;

private:
    void EachFrame() override;
    void AfterFrame() override { EachFrame(); }

    static Ref<UIRoot> LoadUIRoot();
    void OnBackKeyDownEvent(int key, const Args& args);

    PanelInfoPtr LoadPanelInfo(int uiID);
    PanelInfoPtr TakePanelFromCache(int uiID);
    void Request(PanelInfo& record, int master, int sortIndexOffset, PanelListener listener, const Args& args);
    void AddPanelInfo(const PanelInfoPtr& record);
    void RemovePanelInfo(const PanelInfoPtr& record);
    void ClosePanelInfo(PanelInfoPtr record);
    void CheckNeedClosePanel(int panelID);
    void CloseMasterless(const std::vector<PanelInfoPtr>& candidates);
    void DropFromCache(const Delegate<bool(const PanelInfo&)>& unwanted);
    /// Walks the stack from the top. `visit` may change it; false ends the walk.
    void FromTheTop(const Delegate<bool(const PanelInfoPtr&)>& visit) const;

    bool IsDirty() const { return m_PanelSortingOrderDirty || m_IsPanelInfoListChange; }
    void SortActivePanelInfo();
    void ProcessPanelSceneNodeActiveState();

    std::shared_ptr<EventSystem> m_UIEventSystem = ObjectPool<EventSystem>::S().Allocate();
    Ref<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;
    /// Bottom first, as of the last re-sort.
    std::vector<PanelInfoPtr> m_ActivePanelInfoList;
    std::vector<PanelInfoPtr> m_CachedPanelList;
    bool m_PanelSortingOrderDirty = false, m_IsPanelInfoListChange = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
};

} // namespace Brask
