// One channel of `AudioMgr`: loads a clip by name and plays it. It learns of the clip's end from a timer, so
// everything happens on time even when nothing can be heard.
#pragma once

#include "base/geometry.h"
#include "engine/audio/audio_source.h"
#include "framework/data/resources/res_loader.h"

#include <optional>

namespace Brask {

/// Told the id of the channel.
using AudioListener = Delegate<void(int)>;

class AudioUnit : public Object, public ICacheAble, public std::enable_shared_from_this<AudioUnit> {
public:
    /// The live channel of that id, or null. Ids are never used twice.
    static std::shared_ptr<AudioUnit> Find(int id);

    /// -1 while idle.
    int id() const { return m_ID; }
    const std::string& audioName() const { return m_Name; }
    int playCount() const { return m_PlayCount; }
    /// Null before the first clip.
    Ref<AudioSource> source() const { return m_Source; }

    /// Starts another clip under a new id, from `position` if there is one. The clip that it has is left to play on.
    void SetAudio(Node& root, const std::string& name, bool loop, bool isEnable, std::optional<Vec3> position = {});
    /// Plays the clip again, on top of itself.
    void PlayShoot();
    void Pause();
    void Resume();
    /// Falls silent and, if it is a pooled channel, goes back to the pool.
    void Release();

    void OnCacheReset() override { CleanResources(); }

    bool usedCache = true;
    AudioListener onFinishListener; ///< At each end of the clip.
    AudioListener onStopListener;   ///< When the channel gives the clip up, for whatever reason.
    int customEventID = -1;         ///< Sent at each end of the clip when positive.

private:
    void PrepareSource(Node& root, bool isEnable, std::optional<Vec3> position);
    void OnResLoadFinish(bool result, IRes& res);
    void PlayAudioClip();
    void PostFinishTimer();
    void OnSoundPlayFinish();
    void OnResumedClipFinish();
    void CleanResources();

    int m_ID = -1;
    std::string m_Name;
    bool m_IsLoop = false, m_IsPause = false;
    ResLoaderPtr m_Loader;
    AudioClipPtr m_AudioClip;
    Ref<AudioSource> m_Source;
    int m_TimeItemID = -1;
    float m_LeftDelayTime = -1;
    int m_PlayCount = 0;
};

} // namespace Brask
