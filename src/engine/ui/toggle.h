#pragma once

#include "engine/ui/control.h"

class ToggleGroup;

/// On or off. It shows its child "On" or its child "Off", and belongs to the nearest `ToggleGroup` above it.
class Toggle : public Control, public IPointerClickHandler {
    COMPONENT(Toggle, Control)

public:
    Signal<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    /// In a group, the toggle that goes off reports before the one that comes on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> group() const;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void WhenEnabled() override { ShowState(); }

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool m_IsOn = false;

    FIELDS(m_IsOn)
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
    COMPONENT(ToggleGroup, Component)

public:
    /// Hidden ones too.
    std::vector<Ref<Toggle>> toggles() const;

    bool allowSwitchOff = false; ///< Whether a tap may turn the chosen one off.

    FIELDS(allowSwitchOff)
};
