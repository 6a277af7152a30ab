#pragma once

#include "framework/ui/panels/abstract_panel.h"

class Template;

namespace Brask {

class UIData;

/// The manager's record of one panel instance, open or cached.
///
/// A panel is open for its masters: itself, when it was opened directly, and each panel that depends on it. It is shown
/// for the highest of them, with that one's arguments, and closes when the last is gone.
class PanelInfo : public Object, public ICacheAble {
public:
    static constexpr int kNone = -1;

    void Set(int uiID, int panelID);
    void OnCacheReset() override;

    int uiID() const { return m_UIID; }
    int panelID() const { return m_PanelID; }
    Ref<AbstractPanel> abstractPanel() const { return m_Panel; }
    bool isReady() const { return m_Panel; }

    /// The master that the panel is to be shown for, and the one whose open it has heard.
    int nextMaster() const { return m_NextMaster; }
    int currentMaster() const { return m_CurrentMaster; }
    void AddMaster(int master, int sortIndexOffset, const Args& args);
    void RemoveMaster(int panelID);

    /// Called at once when the panel exists, else after its first open hook.
    void AddOpenCallback(PanelListener listener);
    void LoadPanelResAsync();
    /// Delivers a pending open.
    void OpenPanel();
    void ClosePanel(bool destroy);

    int sortIndex() const;
    void SetSortIndex(int index) { m_SortIndex = index; }
    PanelHideMask hideMask() const;
    void SetCustomVisibleFlag(bool visible);
    /// Makes the next `SetActive` apply its state even when it is the same.
    void SetStateDirty() { m_IsStateDirty = true; }
    void SetActive(bool visible, bool interactive);

    void LoadPageResAsync(int uiID, Node& parent, bool singleton, PageListener listener);
    /// Only singleton pages are remembered.
    Ref<AbstractPage> GetPage(int uiID);

private:
    enum class ePanelState : uint8_t { UnInit, Loading, Ready, UnVisible, OnlyVisible, Interactive };

    struct OpenParam {
        int MasterID;
        int SortIndexOffset;
        ::Args Args;
    };

    struct PageWrap {
        int m_UIID;
        Ref<AbstractPage> m_Page;
        Signal<AbstractPage*> m_Listeners;
    };

    const OpenParam* GetOpenInfo(int master) const;
    void DropRequest(int master);
    void SelectNextMaster();
    void CallOpenCallbck();

    /// Loads the registered template, and what its class asks for besides. `loaded` runs only on success.
    void Load(const UIData& data, const Args& args, const Delegate<void(const Template*)>& loaded);
    void OnPanelResLoadSuccess(const Template* blueprint);
    void OnPageResLoadSuccess(int uiID, Node& parent, const Template* blueprint, bool singleton,
                              const PageListener& listener);
    PageWrap* FindPageWrap(int uiID);

    Ref<AbstractPanel> m_Panel;
    int m_PanelID = kNone, m_UIID = kNone;
    int m_NextMaster = kNone, m_CurrentMaster = kNone;
    /// At most one for each master.
    std::vector<OpenParam> m_OpenInfoList;
    int m_SortIndex = kNone;
    Vec3 m_DefaultPos;
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_CustomVisibleFlag = true, m_IsStateDirty = false;
    std::shared_ptr<ResLoader> m_ResLoader;
    Signal<AbstractPanel*> m_OpenListeners;
    std::vector<PageWrap> m_PageWrapList;
};

using PanelInfoPtr = std::shared_ptr<PanelInfo>;

} // namespace Brask
