// The loudspeaker. While one exists the mixer is heard; without one, or without a sound card, the game
// runs just the same in silence.
#pragma once

class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Holds every sound where it is, for while the game is in the background, and leaves nothing of the sound system
    /// running meanwhile.
    void SetPaused(bool paused);

private:
    void Open();
    void Close();

    unsigned m_Device = 0;
    bool m_IsOpen = false;
};
