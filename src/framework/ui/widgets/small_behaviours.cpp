/*
 * Switches nodes on and off, by a timer or by the state of a toggle.
 */
#include "framework/ui/widgets/small_behaviours.h"

#include "engine/ui/toggle.h"
#include "framework/runtime/timing/timer.h"

namespace Brask {

void AutoDisableBehaviour::WhenEnabled() {
    if (delayTime > 0) m_TimeItemID = Timer::S().Post2Scale({this, &AutoDisableBehaviour::OnTimeReach}, delayTime);
}

void AutoDisableBehaviour::WhenDisabled() {
    // A timer left from one showing would otherwise cut the next one short.
    Timer::CancelAndForget(m_TimeItemID);
}

void ToggleExtend::WhenCreated() {
    if (!m_Toggle) m_Toggle = GetComponent<Toggle>();
    if (!m_Toggle) return;
    m_Toggle->onValueChanged.Add({this, &ToggleExtend::OnToggleValueChange});
    // The listener hears only later changes, so the starting state is applied by hand.
    OnToggleValueChange(m_Toggle->isOn());
}

void ToggleExtend::OnToggleValueChange(bool value) {
    if (m_EnableStateRoot) m_EnableStateRoot->SetActive(value);
    if (m_DisableStateRoot) m_DisableStateRoot->SetActive(!value);
}

} // namespace Brask
