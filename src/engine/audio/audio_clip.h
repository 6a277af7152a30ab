// A sound, kept as its Ogg Vorbis file and decoded only while it plays.
#pragma once

#include <memory>
#include <string>

class AudioClip {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    AudioClip(std::string name, std::string ogg);

    const std::string& name() const { return m_Name; }
    /// In seconds.
    float length() const { return m_Length; }

private:
    friend class ClipReader;

    std::string m_Name, m_Ogg;
    float m_Length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Lets content name a sound. An unknown name throws.
void ParseField(std::string_view text, AudioClipPtr& value);

struct StereoSample {
    float left = 0, right = 0;
};

/// Decodes a clip, which must outlive it, a sample at a time.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ~ClipReader();

    int sampleRate() const;
    float length() const;
    /// False at the end of the clip.
    bool Next(StereoSample& sample);
    void Rewind();

private:
    struct Decoder;
    std::unique_ptr<Decoder> m_Decoder;
};
