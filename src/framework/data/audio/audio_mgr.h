// Plays all music and sounds, by resource name. Each play answers with the id of its channel, or -1; an id that
// is no longer live is harmless and gives false.
#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "framework/runtime/core/mono_singleton.h"

#include <optional>
#include <unordered_map>

namespace Brask {

class AudioUnit;

class AudioMgr : public TMonoSingleton<AudioMgr> {
public:
    static constexpr const char* SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr const char* MUSIC_STATE_RECORD_KEY = "music_state_key_1088";

    /// Told the channel's id at each end of its clip.
    using Listener = Delegate<void(int)>;

    void OnSingletonInit() override;

    // The player's two switches, kept in the preferences.
    bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetIsSoundEnable(bool enable);
    bool isMusicEnable() const { return m_IsMusicEnable; }
    void SetIsMusicEnable(bool enable);

    /// How many channels may ever be made: 0 is any number, and a negative count is none.
    int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void SetMaxPlaySoundCount(int count);

    /// The track that is already playing is not restarted.
    int PlayBg(const std::string& name, bool loop = true, Listener callBack = {}, int customEventID = -1);
    int GetBGID() const;

    int PlaySound(const std::string& name, bool loop = false, Listener callBack = {}, int customEventID = -1);
    /// It fades with its distance from the camera, and is silent from 16 units on.
    int PlaySound3D(const std::string& name, Vec3 position, bool loop = false, Listener callBack = {},
                    int customEventID = -1);
    /// While the sound plays, further plays share its channel.
    int PlaySoundShoot(const std::string& name);
    /// While the sound plays, a further play is refused, or with `replace` takes its place.
    int PlaySoundSingleton(const std::string& name, bool replace);

    bool Pause(int id);
    bool Resume(int id);
    bool Stop(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, Listener listener);

private:
    int PlayOnNewChannel(const std::string& name, std::optional<Vec3> position, bool loop, Listener callBack,
                         int customEventID);
    int PlayOnceOnly(const std::string& name);
    void OnSingleAudioFinish(int id);

    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    bool m_IsSoundEnable = true, m_IsMusicEnable = true;
    std::shared_ptr<AudioUnit> m_MainUnit;
    std::unordered_map<std::string, std::shared_ptr<AudioUnit>> m_SingletonSoundMap;
};

} // namespace Brask
