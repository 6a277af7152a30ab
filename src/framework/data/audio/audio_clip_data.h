// A data asset that lists sounds: `<AudioClipData audioClips="Hit1 Hit2"/>`.
#pragma once

#include "base/fields.h"
#include "engine/audio/audio_clip.h"

#include <map>
#include <vector>

namespace Brask {

class AudioClipData {
public:
    const std::vector<AudioClipPtr>& audioClipList() const { return m_AudioClips; }
    bool isEmpty() const { return m_AudioClips.empty(); }
    /// These throw when there is no such clip.
    AudioClipPtr GetAudioClip(int index) const { return m_AudioClips.at(static_cast<size_t>(index)); }
    AudioClipPtr GetRandomClip() const;
    AudioClipPtr Find(const std::string& name);

    /// A second clip of one name is ignored.
    void AddAudioClip(const AudioClipPtr& clip);
    void ClearAllData();
    /// Throws when two clips have one name.
    void BuildMap();
    /// By the number after each name's last underscore. Clips without one keep their places.
    void SortAsFileName();

private:
    std::map<std::string, AudioClipPtr> m_AudioMap;
    std::vector<AudioClipPtr> m_AudioClips;
    FIELDS(m_AudioClips)
};

} // namespace Brask
