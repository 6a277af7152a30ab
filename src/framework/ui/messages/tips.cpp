/*
 * Detects taps beside a set of nodes and closes or hides a panel in response. EachFrame turns a
 * press and a release that both miss the white list into OnClickEmptyArea, where the subclasses
 * add their own conditions. WatchPanels must run before a panel can be dismissed, as it looks up
 * the panel and subscribes to stack updates; one subclass calls it on creation, the other on
 * start.
 */
#include "framework/ui/messages/tips.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/panels/abstract_anim_panel.h"

namespace Brask {
namespace {

// Null and already listed items are ignored, so a lookup result can be passed in unchecked.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (item && std::ranges::count(list, item, &Ref<T>::get) == 0) list.emplace_back(item);
}

} // namespace

void TipsBehaviour::AddWhiteObject(Node* object, bool findRaycaster) {
    AddOnce(m_WhiteObjectList, object);
    if (object && findRaycaster) AddGraphicRaycaster(object->GetComponentInParent<Raycaster>());
}

void TipsBehaviour::AddGraphicRaycaster(Raycaster* raycaster) {
    AddOnce(m_GraphicRayCasterList, raycaster);
}

void TipsBehaviour::WhenCreated() {
    for (const Ref<Raycaster>& raycaster : GetComponentsInChildren<Raycaster>()) AddGraphicRaycaster(raycaster);
    AddWhiteObject(&node(), false);
}

void TipsBehaviour::EachFrame() {
    if (m_GraphicRayCasterList.empty()) return;
    if (Input::pointerDown() && CheckIsTouchInEmptyObject()) m_HasDown = true;
    // The exchange clears the flag on each release, even one that ends inside, so an old press
    // outside cannot pair up with a later release.
    if (Input::pointerUp() && std::exchange(m_HasDown, false) && CheckIsTouchInEmptyObject()) OnClickEmptyArea();
}

// A hit on a node outside the white list still counts as empty; only a hit on a listed one,
// through any raycaster, makes this false.
bool TipsBehaviour::CheckIsTouchInEmptyObject() {
    return std::ranges::none_of(m_GraphicRayCasterList, [this](const Ref<Raycaster>& raycaster) {
        return raycaster && IsHitWhiteObject(raycaster->Raycast(Input::pointerPosition()));
    });
}

bool TipsBehaviour::IsHitWhiteObject(const Node* hit) {
    // Emptied references have to go first, because the search below dereferences each entry.
    std::erase(m_WhiteObjectList, nullptr);
    return hit &&
           std::ranges::any_of(m_WhiteObjectList, [hit](const Ref<Node>& white) { return hit->IsChildOf(*white); });
}

void PanelDismisser::WatchPanels() {
    if (!m_Panel) m_Panel = GetComponent<AbstractPanel>();
    EventSystem::S().Register(EngineEventID::OnPanelUpdate, {this, &PanelDismisser::OnPanelUpdate});
}

void PanelDismisser::WhenDestroyed() {
    EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, {this, &PanelDismisser::OnPanelUpdate});
}

void PanelDismisser::OnPanelUpdate() {
    m_PanelEventFrame = Time::frameCount();
}

void PanelDismisser::OnClickEmptyArea() {
    const int64_t frame = Time::frameCount();
    // A panel opened in frame 120 ignores a release seen in frame 120 and can react from 121 on.
    // Otherwise the tap that opened it could also close it.
    if (m_PanelEventFrame == frame || !m_Panel || !m_Panel->hasOpen() || m_Panel->lastOpenFrame() >= frame) return;
    if (m_CheckOnlyTop && m_Panel->uiID() != UIMgr::S().FindTopPanel()) return;

    // A listener replaces both ways of closing, so the panel stays open unless the listener closes
    // it.
    if (m_Listener) return m_Listener();
    if (m_UseAnimHide) return m_Panel.As<AbstractAnimPanel>()->HideSelfWithAnim();
    UIMgr::S().ClosePanel(m_Panel);
}

void TipsPanel::WhenCreated() {
    Super::WhenCreated();
    WatchPanels();
    if (m_Panel) UIMgr::S().uiEventSystem().Register(m_Panel->panelID(), {this, &TipsPanel::OnParentPanelEvent});
}

void TipsPanel::WhenDestroyed() {
    Super::WhenDestroyed();
    if (!m_Panel || !UIMgr::Existing()) return;
    UIMgr::S().uiEventSystem().UnRegister(m_Panel->panelID(), {this, &TipsPanel::OnParentPanelEvent});
}

void TipsPanel::OnParentPanelEvent(int, const Args& args) {
    if (args.empty()) return;
    const auto e = args.Get<ViewEvent>(0);
    // Other events leave the state alone. The registration is kept until destruction, so the open
    // event can switch the component on again.
    if (e == ViewEvent::OnPanelOpen || e == ViewEvent::OnPanelClose) SetEnabled(e == ViewEvent::OnPanelOpen);
}

void ClosePanelMask::WhenStarted() {
    WatchPanels();
    m_StartedAt = WallClock::Now();
}

void ClosePanelMask::OnClickEmptyArea() {
    // With a delay of 1, a mask started at 10.0 s drops a tap at 10.4 s and passes one on from
    // 11.0 s.
    if (WallClock::Now() >= m_StartedAt.AddSeconds(m_Delay)) Super::OnClickEmptyArea();
}

} // namespace Brask
