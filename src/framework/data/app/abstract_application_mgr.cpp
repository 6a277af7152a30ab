/*
 * Passes changes in the application's state to the event bus, and readies the language and thread
 * services before the game starts. A listener of the second pause or focus event can rely on what
 * listeners of the first have done.
 */
#include "framework/data/app/abstract_application_mgr.h"

#include "framework/data/language/i18_mgr.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/threading/thread_mgr.h"

namespace Brask {

void InitFramework() {
    I18Mgr::S().Init();
    ThreadMgr::S().Init();
}

void ApplicationEvents::SendPause(bool pauseStatus) {
    EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, pauseStatus);
    EventSystem::S().Send(EngineEventID::OnAfterApplicationPauseChange, pauseStatus);
}

void ApplicationEvents::SendFocus(bool focusStatus) {
    EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, focusStatus);
    EventSystem::S().Send(EngineEventID::OnAfterApplicationFocusChange, focusStatus);
}

void ApplicationEvents::SendQuit() {
    // Set before the event goes out, so that quit listeners already find the flag raised.
    MonoSingleton::SetApplicationQuit(true);
    EventSystem::S().Send(EngineEventID::OnApplicationQuit);
}

} // namespace Brask
