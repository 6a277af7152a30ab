// Plays a clip, everywhere alike or from its node's place in the world. The main camera is the listener.
#pragma once

#include "base/enum_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Voice;

NAMED_ENUM(AudioRolloff, Logarithmic, Linear)

/// Disabling it silences it; enabling it starts its clip again, unless it is paused.
class AudioSource : public Component {
    COMPONENT(AudioSource, Component)

public:
    /// Carries on after `Pause`; otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    /// Plays a clip once, on top of whatever is playing.
    void PlayOneShot(const AudioClipPtr& sound);

    /// The volume as the listener hears it.
    float gain() const;

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1, pitch = 1;
    /// At 0 distance does not matter; at 1 it does in full.
    float spatialBlend = 0;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    float minDistance = 1, maxDistance = 500;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { m_Voices.clear(); }
    void AfterFrame() override { UpdateVoices(); }

private:
    void AddVoice(const AudioClipPtr& sound, bool repeat);
    void UpdateVoices();

    std::vector<std::shared_ptr<Voice>> m_Voices;
    bool m_IsPaused = false;
    FIELDS(clip, loop, volume, pitch, spatialBlend, rolloffMode, minDistance, maxDistance)
};
