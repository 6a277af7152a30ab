/*
 * Plays music on one unit that it keeps and sounds on units drawn from a pool, and steers them
 * afterwards by id. A play sets up the unit with `SetAudio` and then attaches the caller's
 * listener. Sounds limited to one channel per name are also held in a map, until the unit's stop
 * listener takes them out. `OnSingletonInit` has to run before a play, since it makes the music
 * unit.
 */
#include "framework/data/audio/audio_mgr.h"

#include "engine/host/preferences.h"
#include "framework/data/audio/audio_unit.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

// The local pointer keeps the unit alive through an action that takes it off the live list, as
// `Release` does.
bool WithUnit(int id, const auto& action) {
    const auto unit = AudioUnit::Find(id);
    if (unit) std::invoke(action, *unit);
    return unit != nullptr;
}

// Starting a clip wipes both fields, so they are set after `SetAudio`. An id of -1 means that the
// start failed, and the listener is dropped. When the music unit keeps its track, the new listener
// replaces the old one.
int Listen(AudioUnit& unit, AudioListener callBack, int customEventID) {
    if (unit.id() > 0) {
        unit.onFinishListener = std::move(callBack);
        unit.customEventID = customEventID;
    }
    return unit.id();
}

} // namespace

void AudioMgr::OnSingletonInit() {
    m_IsSoundEnable = Preferences::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Preferences::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ObjectPool<AudioUnit>::S().Init(m_MaxCacheSoundCount, 1);
    if (m_MainUnit) return; // The game runs this a second time; music that is playing must not lose its channel.
    m_MainUnit = ObjectPool<AudioUnit>::S().Allocate();
    // `Release` then leaves this unit out of the pool, so it keeps its source for the next track.
    m_MainUnit->usedCache = false;
}

void AudioMgr::SetIsSoundEnable(bool enable) {
    if (std::exchange(m_IsSoundEnable, enable) == enable) return;
    Preferences::SetInt(SOUND_STATE_RECORD_KEY, enable);
    for (const Ref<AudioSource>& source : GetComponentsInChildren<AudioSource>())
        if (source.get() != m_MainUnit->source().get()) source->SetEnabled(enable);
}

void AudioMgr::SetIsMusicEnable(bool enable) {
    if (std::exchange(m_IsMusicEnable, enable) == enable) return;
    Preferences::SetInt(MUSIC_STATE_RECORD_KEY, enable);
    // Before the first track there is no source; `PlayBg` passes the switch on when one is made.
    if (m_MainUnit->source()) m_MainUnit->source()->SetEnabled(enable);
}

void AudioMgr::SetMaxPlaySoundCount(int count) {
    if (std::exchange(m_MaxPlaySoundCount, count) == count) return;
    // With the cache at 5, a count of 8 raises it to 8, and a count of 3 leaves it at 5.
    m_MaxCacheSoundCount = std::max(m_MaxCacheSoundCount, count);
    // A channel that the pool turned away could never be made again.
    ObjectPool<AudioUnit>::S().SetMaxCacheCount(m_MaxCacheSoundCount);
    ObjectPool<AudioUnit>::S().maxCreateCount = count;
}

int AudioMgr::PlayBg(const std::string& name, bool loop, Listener callBack, int customEventID) {
    m_MainUnit->SetAudio(node(), name, loop, m_IsMusicEnable);
    return Listen(*m_MainUnit, std::move(callBack), customEventID);
}

int AudioMgr::GetBGID() const {
    return m_MainUnit->id();
}

int AudioMgr::PlayOnNewChannel(const std::string& name, std::optional<Vec3> position, bool loop, Listener callBack,
                               int customEventID) {
    const auto unit = name.empty() ? nullptr : ObjectPool<AudioUnit>::S().Allocate();
    if (!unit) return -1;
    unit->SetAudio(node(), name, loop, m_IsSoundEnable, position);
    return Listen(*unit, std::move(callBack), customEventID);
}

int AudioMgr::PlaySound(const std::string& name, bool loop, Listener callBack, int customEventID) {
    return PlayOnNewChannel(name, {}, loop, std::move(callBack), customEventID);
}

int AudioMgr::PlaySound3D(const std::string& name, Vec3 position, bool loop, Listener callBack, int customEventID) {
    return PlayOnNewChannel(name, position, loop, std::move(callBack), customEventID);
}

int AudioMgr::PlaySoundShoot(const std::string& name) {
    const auto playing = m_SingletonSoundMap.find(name);
    if (playing == m_SingletonSoundMap.end()) return PlayOnceOnly(name);
    playing->second->PlayShoot();
    return playing->second->id();
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
    if (const auto playing = m_SingletonSoundMap.find(name); playing != m_SingletonSoundMap.end()) {
        if (!replace) return -1;
        // This calls `OnSingleAudioFinish`, which erases the entry, so `playing` must not be used
        // afterwards.
        playing->second->Release();
    }
    return PlayOnceOnly(name);
}

int AudioMgr::PlayOnceOnly(const std::string& name) {
    const int id = PlaySound(name);
    if (const auto unit = AudioUnit::Find(id)) {
        unit->onStopListener = {this, &AudioMgr::OnSingleAudioFinish};
        m_SingletonSoundMap[name] = unit;
    }
    return id;
}

void AudioMgr::OnSingleAudioFinish(int id) {
    // The stop listener runs before the unit gives up its id and name, so both can still be looked
    // up here.
    if (!WithUnit(id, [this](AudioUnit& unit) { m_SingletonSoundMap.erase(unit.audioName()); }))
        Log::e("WTF! Not Impossible.");
}

bool AudioMgr::Pause(int id) {
    return WithUnit(id, &AudioUnit::Pause);
}

bool AudioMgr::Resume(int id) {
    return WithUnit(id, &AudioUnit::Resume);
}

bool AudioMgr::Stop(int id) {
    // The finish listener is cleared without being called.
    return WithUnit(id, &AudioUnit::Release);
}

bool AudioMgr::SetVolume(int id, float volume) {
    // A live id implies a source, since `SetAudio` prepares it before it registers the id.
    return WithUnit(id, [=](AudioUnit& unit) { unit.source()->volume = volume; });
}

bool AudioMgr::SetPitch(int id, float pitch) {
    return WithUnit(id, [=](AudioUnit& unit) { unit.source()->pitch = pitch; });
}

bool AudioMgr::SetOnFinishListener(int id, Listener listener) {
    return WithUnit(id, [&](AudioUnit& unit) { unit.onFinishListener = listener; });
}

} // namespace Brask
