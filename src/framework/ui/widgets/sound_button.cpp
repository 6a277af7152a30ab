/*
 * Plays click sounds, either from a button of its own kind or from a component that listens to the
 * button beside it.
 */
#include "framework/ui/widgets/sound_button.h"

#include "framework/data/audio/audio_mgr.h"

namespace Brask {

void SoundButton::OnPointerClick(const PointerEvent& event) {
    // The click itself comes first, so it still works when sound is switched off.
    Super::OnPointerClick(event);
    if (!isSoundEnable || !enableSoundButton) return;
    if (!m_ClickSound.empty()) {
        AudioMgr::S().PlaySound(m_ClickSound);
    } else if (m_UseDefaultSound) {
        AudioMgr::S().PlaySound(defaultClickSound);
    }
}

void ButtonSoundCompo::PlaySound() {
    const std::string& name = soundName.empty() ? SoundButton::defaultClickSound : soundName;
    if (!name.empty()) AudioMgr::S().PlaySound(name);
}

void ButtonSoundCompo::WhenEnabled() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add({this, &ButtonSoundCompo::PlaySound});
}

void ButtonSoundCompo::WhenDisabled() {
    // Undoes the Add in WhenEnabled; otherwise each new enabling would add one more sound per
    // click.
    if (const auto button = GetComponent<Button>()) button->onClick.Remove({this, &ButtonSoundCompo::PlaySound});
}

} // namespace Brask
