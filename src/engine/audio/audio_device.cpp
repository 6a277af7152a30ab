#include "engine/audio/audio_device.h"

#include "base/console.h"
#include "engine/audio/mixer.h"

#include <SDL.h>

AudioDevice::AudioDevice() {
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.callback = [](void*, Uint8* bytes, int size) {
        Mixer::Mix({reinterpret_cast<StereoSample*>(bytes), static_cast<size_t>(size) / sizeof(StereoSample)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_Device == 0) Console::Info(std::string("No sound: ") + SDL_GetError());
    SetPaused(false);
}

AudioDevice::~AudioDevice() {
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (m_Device != 0) SDL_PauseAudioDevice(m_Device, paused);
}
