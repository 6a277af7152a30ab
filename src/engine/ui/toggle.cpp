/*
 * Switches a toggle on or off, shows the matching child, and turns off the others of its group
 * when it comes on.
 */
#include "engine/ui/toggle.h"

Ref<ToggleGroup> Toggle::group() const {
    return GetComponentInParent<ToggleGroup>();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // This holds for taps only; `SetIsOn(false)` can still leave a group with none on.
    const bool mustStayOn = m_IsOn && group() && !group()->allowSwitchOff;
    if (interactable() && !mustStayOn) SetIsOn(!m_IsOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) return;
    // Stored before the others are told, so their listeners already see this one on. They are set
    // to off, which does not look for a group, so the calls go no deeper.
    m_IsOn = on;
    ShowState();
    if (const Ref<ToggleGroup> others = on ? group() : nullptr) {
        for (const Ref<Toggle>& other : others->toggles()) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged(on);
}

void Toggle::ShowState() {
    if (const Ref<Node> look = node().Find("On")) look->SetActive(m_IsOn);
    if (const Ref<Node> look = node().Find("Off")) look->SetActive(!m_IsOn);
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
    std::vector<Ref<Toggle>> members = GetComponentsInChildren<Toggle>(true);
    // Drops the toggles under a nested group, which belong to that one.
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return toggle->group() != this; });
    return members;
}
