/*
 * Compares each key's state with that of the last step: up, down, down, up calls nothing, begin,
 * press, end.
 */
#include "framework/runtime/input/keyboard_inputter.h"

namespace Brask {

void KeyboardInputter::RegisterKeyCodeMonitor(KeyCode code, Run<> begin, Run<> end, Run<> press) {
    m_MonitorList.push_back({code, std::move(begin), std::move(end), std::move(press)});
}

void KeyboardInputter::PostUpdate() {
    // Held states are frozen while disabled, so a key let go meanwhile gets its end callback after
    // enabling.
    if (!m_IsEnable) return;
    for (size_t i = m_MonitorList.size(); i-- > 0;) {
        if (i < m_MonitorList.size()) m_MonitorList[i].Step(); // a callback may have released them all
    }
}

void KeyboardInputter::KeyCodeMonitor::Step() {
    const bool held = Input::GetKey(m_KeyCode);
    // Stored before any callback runs, because the callback may drop this monitor.
    const bool wasHeld = std::exchange(m_IsPrecessing, held);
    if (held) {
        wasHeld ? m_PrecessingDelegate() : m_BeginDelegate();
    } else if (wasHeld) {
        m_EndDelegate();
    }
}

} // namespace Brask
