/*
 * Offers each Escape press to the listeners first, and handles it here only if none of them
 * claimed it.
 */
#include "framework/runtime/input/key_code_tracker.h"

#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"

namespace Brask {

void KeyCodeTracker::PostUpdate() {
    if (Input::GetKeyDown(KeyCode::Escape)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    constexpr double DOUBLE_PRESS_SECONDS = 2;

    // One info object serves all presses, so the claim on the previous one has to be cleared
    // before sending.
    m_BackKeyDownInfo.Reset();
    EventSystem::S().Send(EngineEventID::BackKeyDown, &m_BackKeyDownInfo);
    if (m_BackKeyDownInfo.IsProcess()) return;

    const double now = Time::realtimeSinceStartup();
    // Taking the record out uses up the pair, whether or not it quits. Presses at 10.0 and 11.5
    // seconds are close enough, and the next unclaimed one starts a new pair.
    if (const auto first = std::exchange(m_CurPressKeyRecord, std::nullopt)) {
        if (now - first->m_PressTime <= DOUBLE_PRESS_SECONDS && Preferences::GetInt(CHANNEL_EXIT_KEY) == 1)
            Application::Quit();
    } else {
        m_CurPressKeyRecord = PressKeyRecord{now};
        m_DefaultProcessListener();
    }
}

} // namespace Brask
