/*
 * Takes a view from creation to destruction and ties it to the events of its panel. Creation
 * registers the view under the panel's id and runs OnUIInit; from then on OnParentPanelEvent
 * opens, closes and updates it. Attached parts use the id of the outermost page, so a message sent
 * by one view reaches the others registered there. Subscriptions end with each closing, loaded
 * resources with destruction.
 */
#include "framework/ui/panels/abstract_page.h"

#include "base/field_text.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/runner.h"
#include "framework/runtime/events/event_register_helper.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

std::string AbstractPage::uiName() const {
    const UIData* data = UIDataTable::Get(m_UIID);
    return data ? data->shortName() : "";
}

void AbstractPage::OpenPage() {
    // Opening an open page does nothing: OnOpen runs again only after a ClosePage.
    if (std::exchange(m_HasOpen, true)) return;
    ERunner::Run([this] { OnOpen(); });
    // Only a page without a parent is logged, so attached parts do not count as panels.
    if (!m_ParentPage) UIMgr::S().LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
    if (!std::exchange(m_HasOpen, false)) return;
    // Subscriptions are dropped before OnClose runs, so whatever a page needs while open has to be
    // registered anew at each opening, for example in OnOpen.
    UnRegisterAllEvent();
    ERunner::Run([this] { OnClose(); });
    if (!m_ParentPage) UIMgr::S().LogPanelClose(uiName(), m_PanelEventLogType);
}

SpritePtr AbstractPage::FindSprite(const std::string& spriteName, bool global) {
    SpritePtr sprite = SpritesHandler(m_SpritesData).FindSprite(spriteName);
    // The parent repeats this whole search, with its own parent included. With `global`, the
    // outermost page therefore tries to load first, and a sprite found there is held by that
    // page's loader, not by this one. On a complete miss each level logs its own warning.
    if (!sprite) sprite = FindSpriteFromParent(spriteName, global);
    if (!sprite && global) sprite = LoadPageRes(spriteName).As<Sprite>();
    if (!sprite) Log::w("Not Find Sprite:{0}", spriteName);
    return sprite;
}

SpritePtr AbstractPage::FindSpriteFromParent(const std::string& spriteName, bool global) {
    return m_ParentPage ? m_ParentPage->FindSprite(spriteName, global) : nullptr;
}

Asset AbstractPage::LoadPageRes(const std::string& resName) {
    if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
    return m_GlobalResLoader->LoadSync(resName);
}

void AbstractPage::ReleasePageRes(const std::string& resName) {
    if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() {
    // The member is emptied as the loader is given back, so a later LoadPageRes allocates a fresh
    // one.
    if (m_GlobalResLoader) std::exchange(m_GlobalResLoader, nullptr)->Recycle2Cache();
}

void AbstractPage::RegisterEvent(EnumKey key, OnEvent callback) {
    if (!m_EventRegisterHelper) {
        m_EventRegisterHelper = ObjectPool<EventRegisterHelper>::S().Allocate();
        m_EventRegisterHelper->eventSystem = &EventSystem::S();
    }
    m_EventRegisterHelper->Register(key, std::move(callback));
}

void AbstractPage::UnRegisterAllEvent() {
    ObjectPool<EventRegisterHelper>::S().Recycle(std::exchange(m_EventRegisterHelper, nullptr));
}

void AbstractPage::SendViewEvent(ViewEvent key, const Args& args) {
    // The sender gets its own message too if it is registered. That is how CloseSelfPanel works:
    // the event comes back to the panel, whose OnViewEvent asks UIMgr to close it.
    UIMgr::S().uiEventSystem().Send(GetParentPanelID(), Args{key, Arg(args)});
}

void AbstractPage::OpenDependPanel(EnumKey uiID, int sortIndexOffset, const Args& args) {
    UIMgr::S().OpenDependPanel(GetParentPanelID(), uiID, nullptr, sortIndexOffset, args);
}

void AbstractPage::CloseDependPanel(EnumKey uiID) {
    UIMgr::S().CloseDependPanel(GetParentPanelID(), uiID);
}

void AbstractPage::AttachPage(EnumKey uiID, Node* parent, PageListener listener, bool singleton) {
    UIMgr::S().AttachPage(GetParentPanelID(), uiID, parent, std::move(listener), singleton);
}

Ref<AbstractPage> AbstractPage::GetPage(EnumKey uiID) const {
    return UIMgr::S().FindPanelPage(GetParentPanelID(), uiID);
}

bool AbstractPage::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "sprites") m_SpritesData = ParseAs<std::vector<SpritesDataPtr>>(value);
    return name == "sprites";
}

void AbstractPage::WhenCreated() {
    // The panel id and the parent page must be set by now, since they decide the id to listen
    // under.
    RegisterParentPanelEvent();
    ERunner::Run([this] { OnUIInit(); });
}

void AbstractPage::WhenDestroyed() {
    // When the application quits or UIMgr is gone, the whole teardown is skipped, OnClose and
    // BeforDestroy included.
    if (MonoSingleton::isApplicationQuit() || !UIMgr::Existing()) return;
    ClosePage();
    UIMgr::S().uiEventSystem().UnRegister(GetParentPanelID(), {this, &AbstractPage::OnParentPanelEvent});
    BeforDestroy();
    ReleaseAllGlobalRes();
    // Comes last because the steps above find the panel id through the parent. Without it an
    // attached part would unregister under its own id, -1 by default.
    m_ParentPage = nullptr;
}

void AbstractPage::RegisterParentPanelEvent() {
    // Ids below 1, such as the default -1, stand for no panel, and such a page gets no view
    // events.
    if (GetParentPanelID() < 1) return;
    UIMgr::S().uiEventSystem().Register(GetParentPanelID(), {this, &AbstractPage::OnParentPanelEvent});
}

void AbstractPage::OnParentPanelEvent(int, const Args& args) {
    if (args.empty()) return;
    const auto e = args.Get<ViewEvent>(0);
    switch (e) {
    case ViewEvent::OnPanelOpen: OpenPage(); break;
    case ViewEvent::OnPanelClose: ClosePage(); break;
    case ViewEvent::OnParamUpdate: ERunner::Run([this] { OnParamUpdate(); }); break;
    case ViewEvent::OnSortingLayerUpdate: ERunner::Run([this] { OnSortingLayerUpdate(); }); break;
    default: break;
    }
    // Runs for each event, after the specific hook: at OnPanelOpen, OnOpen has already been
    // called.
    ERunner::Run([&] { OnViewEvent(e, args.From(1)); });
}

} // namespace Brask
