/*
 * Turns events into callbacks that prompt a guide to look at its condition again, while isReady
 * gives the actual answer. Start registers for whatever m_EventID holds at that moment, so an
 * EventTrigger needs SetParam before Start, and the ID must not change until Stop has unregistered
 * it.
 */
#include "guide/engine/triggers.h"

#include "framework/ui/manager/ui_mgr.h"
#include "guide/engine/guide_config.h"

namespace Brask {

void ListeningTrigger::Start(Action listener) {
    m_Listener = std::move(listener);
    EventSystem::S().Register(m_EventID, {this, &ListeningTrigger::OnEvent});
}

void ListeningTrigger::Stop() {
    m_Listener = nullptr;
    EventSystem::S().UnRegister(m_EventID, {this, &ListeningTrigger::OnEvent});
}

void EventTrigger::SetParam(const Args& param) {
    m_EventID = GuideEnums::S().Resolve(TextAt(param, 0), TextAt(param, 1));
}

void EventTrigger::OnEvent() {
    // The flag is set before the listener runs, so a listener that asks isReady straight away gets
    // true.
    m_IsReady = true;
    ListeningTrigger::OnEvent();
}

void TopPanelTrigger::SetParam(const Args& param) {
    m_UIID = UIDataTable::PanelName2UIID(TextAt(param, 0));
}

bool TopPanelTrigger::isReady() {
    return m_UIID >= 0 &&
           m_UIID == UIMgr::S().FindTopPanel({EngineUI::GuideHandPanel, EngineUI::HighlightMaskPanel}, false);
}

void UINodeVisibleTrigger::Start(Action listener) {
    ListeningTrigger::Start(listener);
    // The node may be visible already, with no further panel event to announce it, so the listener
    // is also called once at the start.
    listener();
}

} // namespace Brask
