// Two ways to give a button a click: a button class, and a component that sits beside a plain one.
#pragma once

#include "engine/ui/button.h"

namespace Brask {

class SoundButton : public Button {
    COMPONENT(SoundButton, Button)

public:
    void OnPointerClick(const PointerEvent& event) override;

    static inline bool enableSoundButton = true;
    /// For every button without a sound of its own.
    static inline std::string defaultClickSound;

    bool isSoundEnable = true;

private:
    std::string m_ClickSound;
    bool m_UseDefaultSound = true;

    FIELDS(isSoundEnable, m_ClickSound, m_UseDefaultSound)
};

/// `SoundButton`'s switches do not reach it.
class ButtonSoundCompo : public Component {
    COMPONENT(ButtonSoundCompo, Component)

public:
    void PlaySound();

    std::string soundName;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    FIELDS(soundName)
};

} // namespace Brask
