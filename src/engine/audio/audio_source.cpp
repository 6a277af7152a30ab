/*
 * Turns a component's settings into voices for the mixer. The source owns its voices and the mixer
 * only watches them, so clearing the list is what silences them. Play, PlayOneShot and enabling go
 * through AddVoice, and UpdateVoices copies gain, pitch and pause to the voices after each frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

#include <cmath>

namespace {

/// Without a sound device no voice ever ends, so the oldest one-shots make way.
constexpr size_t kMaxVoices = 8;

} // namespace

void AudioSource::Play() {
    // The pause is lifted in either case, but playing resumes only if a voice is left; otherwise
    // the clip starts over.
    const bool resumes = std::exchange(m_IsPaused, false) && !m_Voices.empty();
    if (resumes) return UpdateVoices();
    m_Voices.clear();
    AddVoice(clip, loop);
}

void AudioSource::Pause() {
    m_IsPaused = true;
    UpdateVoices();
}

void AudioSource::Stop() {
    m_IsPaused = false;
    m_Voices.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound) {
    // Spares the oldest voice, which is the clip itself if `Play` came first, and drops the next
    // oldest.
    if (m_Voices.size() == kMaxVoices) m_Voices.erase(m_Voices.begin() + 1);
    AddVoice(sound, false);
}

float AudioSource::gain() const {
    const Camera* listener = spatialBlend > 0 ? Camera::Main() : nullptr;
    // Equal distances would divide by zero below, and reversed ones would break `std::clamp`.
    if (!listener || maxDistance <= minDistance) return Clamp01(volume);
    const Vec3 offset = node().position() - listener->node().position();
    const float distance = std::clamp(std::hypot(offset.x, offset.y, offset.z), minDistance, maxDistance);
    // With distances 1 to 5 and the listener 2 away, linear gives 3/4 and logarithmic 1/2. A blend
    // of 0.5 softens these to 0.875 and 0.75.
    const float falloff = rolloffMode == AudioRolloff::Linear ? (maxDistance - distance) / (maxDistance - minDistance)
                                                              : minDistance / distance;
    return Clamp01(volume) * Lerp(1.f, falloff, spatialBlend);
}

void AudioSource::WhenEnabled() {
    if (!m_IsPaused) Play();
}

void AudioSource::AddVoice(const AudioClipPtr& sound, bool repeat) {
    if (!sound || !isActiveAndEnabled()) return;
    const auto voice = std::make_shared<Voice>(sound, repeat);
    m_Voices.push_back(voice);
    // Sets the voice's gain, pitch and pause before the mixer's thread can see it. A sound added
    // during a pause therefore waits too.
    UpdateVoices();
    Mixer::Add(voice);
}

void AudioSource::UpdateVoices() {
    std::erase_if(m_Voices, [](const auto& voice) { return voice->ended(); });
    for (const auto& voice : m_Voices) {
        voice->gain = gain();
        voice->pitch = pitch;
        voice->paused = m_IsPaused;
    }
}
