/*
 * Keeps a list of clips with a map by name beside it. The list is what gets stored; the map is
 * built from it at the first search.
 */
#include "framework/data/audio/audio_clip_data.h"

#include "base/numbers.h"
#include "framework/runtime/core/random_helper.h"

namespace Brask {

AudioClipPtr AudioClipData::GetRandomClip() const {
    return GetAudioClip(RandomHelper::Range(0, static_cast<int>(m_AudioClips.size())));
}

AudioClipPtr AudioClipData::Find(const std::string& name) {
    if (m_AudioMap.empty()) BuildMap();
    const auto found = m_AudioMap.find(name);
    return found == m_AudioMap.end() ? nullptr : found->second;
}

void AudioClipData::AddAudioClip(const AudioClipPtr& clip) {
    // `Find` also builds the map. Without that, the new clip could be the map's sole entry, and
    // the older clips would never be indexed.
    if (clip && !Find(clip->name())) m_AudioMap[clip->name()] = m_AudioClips.emplace_back(clip);
}

void AudioClipData::ClearAllData() {
    m_AudioMap.clear();
    m_AudioClips.clear();
}

void AudioClipData::BuildMap() {
    m_AudioMap.clear();
    for (const AudioClipPtr& clip : m_AudioClips) {
        if (clip && !m_AudioMap.emplace(clip->name(), clip).second)
            throw std::invalid_argument("two clips are named " + clip->name());
    }
}

// Sorts numbered clips among the places they already hold: "hit_10", "wind", "hit_2" becomes
// "hit_2", "wind", "hit_10". Equal numbers keep their order.
void AudioClipData::SortAsFileName() {
    std::vector<AudioClipPtr*> places;
    std::multimap<int, AudioClipPtr> numbered;
    for (AudioClipPtr& clip : m_AudioClips) {
        const size_t underscore = clip ? clip->name().rfind('_') : std::string::npos;
        if (underscore == std::string::npos) continue;
        numbered.emplace(ParseInt(clip->name().substr(underscore + 1)), clip);
        places.push_back(&clip);
    }
    // The map holds copies of the pointers, so overwriting a place loses no clip.
    for (auto place = places.begin(); const auto& [number, clip] : numbered) **place++ = clip;
}

} // namespace Brask
