#include "engine/audio/audio_device.h"

#include "base/console.h"
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

/// The system's sound libraries print pages to the terminal while they look for a card that is not there.
class MutedTerminal {
public:
    MutedTerminal() : m_Saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (m_Saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedTerminal() {
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

private:
    int m_Saved;
};

} // namespace

AudioDevice::AudioDevice() {
    Open();
}

AudioDevice::~AudioDevice() {
    Close();
}

/// A paused device still wakes to play silence, and the sound system still looks for new cards every few seconds,
/// so the background closes both and leaves nothing running.
void AudioDevice::SetPaused(bool paused) {
    if (paused != m_IsOpen) return;
    paused ? Close() : Open();
}

void AudioDevice::Open() {
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.callback = [](void*, Uint8* bytes, int size) {
        Mixer::Mix({reinterpret_cast<StereoSample*>(bytes), static_cast<size_t>(size) / sizeof(StereoSample)});
    };
    m_IsOpen = true;
    if (const MutedTerminal muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_Device == 0) return Console::Info(std::string("No sound: ") + SDL_GetError());
    SDL_PauseAudioDevice(m_Device, 0);
}

void AudioDevice::Close() {
    if (!std::exchange(m_IsOpen, false)) return;
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    m_Device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
