// The loudspeaker. While one exists the mixer is heard; without one, or without a sound card, the game
// runs just the same in silence.
#pragma once

class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Holds every sound where it is, for while the game is in the background.
    void SetPaused(bool paused);

private:
    unsigned m_Device = 0;
};
