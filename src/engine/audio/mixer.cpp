/*
 * Mixes the living voices into one stereo buffer. Mix clears the buffer, lets each voice add
 * itself, and then limits the sum. A voice steps through its clip at its own rate and blends
 * neighbouring samples. The mutex guards the voice list, while settings reach a voice through its
 * atomics.
 */
#include "engine/audio/mixer.h"

#include "base/geometry.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

constexpr float kMaxPitch = 3;

std::mutex s_Mutex;
std::vector<std::weak_ptr<Voice>> s_Voices;

/// Bends the peaks of a crowded moment instead of clipping them.
float Limit(float sample) {
    constexpr float kKnee = 0.8f, kRoom = 1 - kKnee;
    const float excess = std::abs(sample) - kKnee;
    // A sample of 1.0 has an excess of 0.2 and becomes about 0.95; louder ones approach 1 without
    // passing it.
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

} // namespace

// The reader looks into the clip's bytes, so `m_Clip` must be declared before it and must not be
// null.
Voice::Voice(AudioClipPtr clip, bool loop) : m_Clip(std::move(clip)), m_Reader(*m_Clip), m_Loop(loop) {}

bool Voice::Advance() {
    m_From = m_To;
    if (m_Reader.Next(m_To)) return true;
    if (m_Loop) m_Reader.Rewind();
    // A looping clip that yields nothing even after a rewind ends too, instead of looping on
    // silence.
    m_Ended = !m_Loop || !m_Reader.Next(m_To);
    return !m_Ended;
}

void Voice::MixInto(std::span<StereoSample> output) {
    if (paused || m_Ended) return;
    const float level = gain;
    // Clip samples per output sample: a 22050 Hz clip at pitch 1 moves by 0.5, and pitch 0 stands
    // still.
    const double step = double{std::clamp(pitch.load(), 0.f, kMaxPitch)} * m_Reader.sampleRate() / Mixer::kSampleRate;
    for (StereoSample& sample : output) {
        // `m_Between` starts at 2, so the first pass advances twice and fills both `m_From` and
        // `m_To`.
        for (; m_Between >= 1; --m_Between)
            if (!Advance()) return;
        const auto between = static_cast<float>(m_Between);
        sample.left += level * Lerp(m_From.left, m_To.left, between);
        sample.right += level * Lerp(m_From.right, m_To.right, between);
        m_Between += step;
    }
}

void Mixer::Add(std::weak_ptr<Voice> voice) {
    const std::lock_guard lock(s_Mutex);
    std::erase_if(s_Voices, [](const auto& other) { return other.expired(); });
    s_Voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<StereoSample> output) {
    std::fill(output.begin(), output.end(), StereoSample{});
    const std::lock_guard lock(s_Mutex);
    for (const auto& held : s_Voices)
        if (const auto voice = held.lock()) voice->MixInto(output);
    for (StereoSample& sample : output) sample = {Limit(sample.left), Limit(sample.right)};
}
