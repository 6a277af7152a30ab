// Adds up the sounds that are playing. The sound device draws from it on a thread of its own.
#pragma once

#include "engine/audio/audio_clip.h"

#include <atomic>
#include <span>

/// One playing of one clip. It sounds for as long as somebody holds it.
class Voice {
public:
    Voice(AudioClipPtr clip, bool loop);

    bool ended() const { return m_Ended; }
    /// Adds the next samples to `output`.
    void MixInto(std::span<StereoSample> output);

    std::atomic<float> gain = 1, pitch = 1;
    std::atomic<bool> paused = false;

private:
    bool Advance();

    AudioClipPtr m_Clip;
    ClipReader m_Reader;
    bool m_Loop;
    std::atomic<bool> m_Ended = false;
    /// The output lies this far from one sample of the clip to the next.
    double m_Between = 2;
    StereoSample m_From, m_To;
};

namespace Mixer {

inline constexpr int kSampleRate = 44100;

void Add(std::weak_ptr<Voice> voice);
/// Overwrites `output` with the next samples of all voices.
void Mix(std::span<StereoSample> output);

} // namespace Mixer
