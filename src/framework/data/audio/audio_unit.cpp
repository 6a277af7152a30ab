/*
 * Runs one sound channel from loading to its end. `SetAudio` clears the last clip, registers the
 * unit under a new id and starts the load, whose end leads to `PlayAudioClip`. The end of a clip
 * is judged by a timer and not by the source, so pausing has to cancel that timer and resuming has
 * to post it again. A unit must be owned by a shared pointer, because it takes one to itself.
 */
#include "framework/data/audio/audio_unit.h"

#include "engine/scene/node.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/timer.h"

namespace Brask {
namespace {

/// A clip counts as ended this long after its length has passed.
constexpr float kEndMargin = 0.2f;

// Holds a strong pointer to a unit while its id is live, so a playing sound needs no other owner.
struct LiveUnits : TSingleton<LiveUnits> {
    std::unordered_map<int, std::shared_ptr<AudioUnit>> byId;
    int lastId = 0;
};

} // namespace

std::shared_ptr<AudioUnit> AudioUnit::Find(int id) {
    const auto found = LiveUnits::S().byId.find(id);
    return found == LiveUnits::S().byId.end() ? nullptr : found->second;
}

void AudioUnit::PrepareSource(Node& root, bool isEnable, std::optional<Vec3> position) {
    if (!m_Source) m_Source = Node::Create("soundObj", &root)->AddComponent<AudioSource>();
    m_Source->SetEnabled(isEnable);
    m_Source->spatialBlend = position ? 1 : 0;
    m_Source->rolloffMode = position ? AudioRolloff::Linear : AudioRolloff::Logarithmic;
    m_Source->minDistance = position ? 8 : 1;
    m_Source->maxDistance = position ? 16 : 500;
    if (position) m_Source->node().SetPosition(*position);
}

void AudioUnit::SetAudio(Node& root, const std::string& name, bool loop, bool isEnable, std::optional<Vec3> position) {
    if (name.empty() || name == m_Name) return;
    const ResLoaderPtr previous = std::move(m_Loader); // Held a little longer, to keep a shared bundle loaded.
    CleanResources();
    PrepareSource(root, isEnable, position);

    // The local copy shows later whether the unit still plays this request: a release sets `m_ID`
    // to -1, and a new start gives it a higher id.
    const int id = m_ID = ++LiveUnits::S().lastId;
    LiveUnits::S().byId[id] = shared_from_this();
    m_IsLoop = loop;
    m_Name = name;
    m_Loader = ResLoader::Allocate("AudioUnit");
    if (!m_Loader->Add2Load(name, {this, &AudioUnit::OnResLoadFinish})) Release();
    if (previous) previous->Recycle2Cache();
    if (m_ID == id) m_Loader->LoadAsync();
}

void AudioUnit::OnResLoadFinish(bool result, IRes& res) {
    m_AudioClip = res.asset().As<AudioClip>();
    if (result && !m_AudioClip) Log::e("Asset Is Invalid AudioClip:" + m_Name);
    PlayAudioClip();
}

void AudioUnit::PlayAudioClip() {
    // A failed load also ends here, so the channel is freed.
    if (!m_Source || !m_AudioClip) return Release();
    m_Source->clip = m_AudioClip;
    m_Source->loop = m_IsLoop;
    if (m_IsPause) { // It was paused while the clip loaded.
        m_LeftDelayTime = m_AudioClip->length() + kEndMargin;
        return;
    }
    PostFinishTimer();
    m_Source->Play();
}

void AudioUnit::PlayShoot() {
    if (!m_AudioClip) return;
    // Posting anew moves the end to that of the latest shot, so the channel outlasts them all.
    PostFinishTimer();
    m_Source->PlayOneShot(m_AudioClip);
}

void AudioUnit::PostFinishTimer() {
    Timer::CancelAndForget(m_TimeItemID);
    // A clip of 3 seconds is reported after 3.2; a looping one again every 3.2 seconds, until the
    // timer is cancelled.
    m_TimeItemID = Timer::S().Post2Really({this, &AudioUnit::OnSoundPlayFinish}, m_AudioClip->length() + kEndMargin,
                                          m_IsLoop ? -1 : 1);
}

void AudioUnit::OnSoundPlayFinish() {
    const auto self = shared_from_this();
    // Copied because the listener may release or restart the unit, which resets both.
    const int id = m_ID, eventId = customEventID;
    ++m_PlayCount;
    onFinishListener(id);
    if (eventId > 0) EventSystem::S().Send(eventId, self);
    if (m_ID == id && !m_IsLoop) Release(); // Under another id, a listener has started the next clip here.
}

void AudioUnit::Pause() {
    if (std::exchange(m_IsPause, true)) return;
    const auto item = Timer::TimeItem::GetTimeItemByID(m_TimeItemID);
    // With the timer due at 12 and the time now 10.5, 1.5 seconds are left. Without a timer, as
    // while the clip loads, -1 tells `Resume` to post none.
    m_LeftDelayTime = item ? std::max(0.f, item->sortScore() - Timer::S().currentUnScaleTime()) : -1;
    Timer::CancelAndForget(m_TimeItemID);
    m_Source->Pause();
}

void AudioUnit::Resume() {
    if (!std::exchange(m_IsPause, false)) return;
    if (m_LeftDelayTime >= 0) {
        Timer::CancelAndForget(m_TimeItemID);
        m_TimeItemID = Timer::S().Post2Really({this, &AudioUnit::OnResumedClipFinish}, m_LeftDelayTime);
    }
    m_Source->Play();
}

void AudioUnit::OnResumedClipFinish() {
    // The resumed timer covered just the rest of one round, so a loop needs its repeating timer
    // back. It is posted before the listener is called, since that may release the unit and drop
    // the clip.
    if (m_IsLoop) PostFinishTimer();
    OnSoundPlayFinish();
}

void AudioUnit::Release() {
    const auto self = shared_from_this();
    CleanResources();
    if (!usedCache || cacheFlag || ObjectPool<AudioUnit>::S().Recycle(self)) return;
    // The pool did not take the unit, so its sound node goes too.
    if (m_Source) std::exchange(m_Source, nullptr)->node().Destroy();
}

void AudioUnit::CleanResources() {
    // Called first, while the id and name are still valid, and emptied beforehand so that a nested
    // release does not call it twice.
    std::exchange(onStopListener, {})(m_ID);
    LiveUnits::S().byId.erase(std::exchange(m_ID, -1));
    m_Name.clear();
    m_IsPause = false;
    onFinishListener = {};
    m_LeftDelayTime = -1;
    m_PlayCount = 0;
    customEventID = -1;
    Timer::CancelAndForget(m_TimeItemID);
    if (m_Source) {
        m_Source->Stop();
        m_Source->clip = nullptr;
        m_Source->volume = m_Source->pitch = 1;
    }
    m_AudioClip = nullptr;
    if (m_Loader) std::exchange(m_Loader, nullptr)->Recycle2Cache();
}

} // namespace Brask
