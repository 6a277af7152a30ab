#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/node.h"
#include "framework/runtime/events/event_system.h"
#include "framework/ui/panels/ui_ids.h"
#include "framework/ui/sprites/sprites_data.h"

namespace Brask {

class AbstractPage;
class EventRegisterHelper;
class ResLoader;

// What the views of one panel tell each other. A message is {ViewEvent, the sender's Args}.
NAMED_ENUM(ViewEvent, MIN, Action_ClosePanel, Action_HidePanel, Action_ShowPanel, OnPanelOpen, OnPanelClose,
           OnParamUpdate, OnSortingLayerUpdate, DumpTest)

// How a panel's opening and closing are reported to analytics.
NAMED_ENUM(PanelEventLogType, None, Single, LifeCircleSingle, Repeat, Mix)

using PageListener = Delegate<void(AbstractPage*)>;

class AbstractUIElement : public Component {
    COMPONENT(AbstractUIElement, Component)
};

/// Any view: a panel of its own when it has no parent page, else a part attached inside one.
/// It is initialised once, when first shown, and may then be opened and closed many times.
class AbstractPage : public AbstractUIElement {
    COMPONENT(AbstractPage, AbstractUIElement)

public:
    int uiID() const { return m_UIID; }
    void SetUiID(int id) { m_UIID = id; }
    /// The registered short name; empty when there is none.
    std::string uiName() const;
    int panelID() const { return GetParentPanelID(); }
    void SetPanelID(int id) { m_PanelID = id; }
    /// The id of the panel instance that this view is, or is part of.
    int GetParentPanelID() const { return m_ParentPage ? m_ParentPage->GetParentPanelID() : m_PanelID; }
    Ref<AbstractPage> parentPage() const { return m_ParentPage; }
    void SetParentPage(AbstractPage* page) { m_ParentPage = page; }
    bool hasOpen() const { return m_HasOpen; }

    void OpenPage();
    void ClosePage();

    /// Looks in the template's `sprites` sets, then in the parent's, and with `global` among all resources.
    SpritePtr FindSprite(const std::string& spriteName, bool global = false);
    SpritePtr FindSpriteFromParent(const std::string& spriteName, bool global = false);
    /// What is loaded this way stays until it is released or the page is destroyed.
    Asset LoadPageRes(const std::string& resName);
    void ReleasePageRes(const std::string& resName);
    void ReleaseAllGlobalRes();

    void SendEvent(EnumKey key, const auto&... values) { EventSystem::S().Send(key, values...); }
    /// Lasts until the page is closed.
    void RegisterEvent(EnumKey key, OnEvent callback);
    void UnRegisterAllEvent();

    void SendViewEvent(ViewEvent key, const Args& args = {});
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

    /// Opens a panel that stays for as long as this one wants it, `sortIndexOffset` above it.
    void OpenDependPanel(EnumKey uiID, int sortIndexOffset = 1, const Args& args = {});
    void CloseDependPanel(EnumKey uiID);
    /// The shared dim backdrop, just below this panel. It goes when the panel does.
    void OpenMask() { OpenDependPanel(EngineUI::MaskPanel, -1); }

    void AttachPage(EnumKey uiID, Node* parent, PageListener listener = {}, bool singleton = true);
    Ref<AbstractPage> GetPage(EnumKey uiID) const;

    bool SetAttribute(std::string_view name, std::string_view value) override;

protected:
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void BeforDestroy() {}
    virtual void OnSortingLayerUpdate() {}
    virtual void OnParamUpdate() {}
    /// `args` holds one element: the sender's `Args`.
    virtual void OnViewEvent(ViewEvent /*e*/, const Args& /*args*/) {}

    void WhenCreated() final;
    void WhenDestroyed() final;

private:
    void RegisterParentPanelEvent();
    void OnParentPanelEvent(int key, const Args& args);

    Ref<AbstractPage> m_ParentPage;
    std::vector<SpritesDataPtr> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
    int m_PanelID = -1, m_UIID = 0;
    bool m_HasOpen = false;
    std::shared_ptr<EventRegisterHelper> m_EventRegisterHelper;
    std::shared_ptr<ResLoader> m_GlobalResLoader;

    FIELDS(m_SpritesData, m_PanelEventLogType)
};

} // namespace Brask
