/*
 * Decodes Ogg Vorbis held in memory, one stereo sample at a time. vorbisfile pulls bytes through
 * the callbacks in Decoder, which walk a view of the clip's own string. Next hands out samples
 * from the block last decoded and fetches another when it is used up. Each reader has its own
 * position, so several can play one clip at once.
 */
#include "engine/audio/audio_clip.h"

#include "base/text.h"
#include "engine/assets/assets.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

AudioClip::AudioClip(std::string name, std::string ogg) : m_Name(std::move(name)), m_Ogg(std::move(ogg)) {
    // Opening a reader here makes bad bytes throw at construction, and the length is kept so that
    // later calls need no decoder. `m_Ogg` must already be set.
    m_Length = ClipReader(*this).length();
}

void ParseField(std::string_view text, AudioClipPtr& value) {
    value = Assets::Find<AudioClip>(std::string(text));
    if (!value) throw ParseError(text, "the name of a sound");
}

struct ClipReader::Decoder {
    static size_t Read(void* target, size_t, size_t count, void* self) {
        auto& decoder = *static_cast<Decoder*>(self);
        // `copy` throws if the position is past the end, which the clamp in `Seek` prevents. At
        // the end it copies 0 bytes, which vorbisfile takes as the end of the file.
        const size_t copied = decoder.bytes.copy(static_cast<char*>(target), count, decoder.position);
        decoder.position += copied;
        return copied;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& decoder = *static_cast<Decoder*>(self);
        const size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.position : decoder.bytes.size();
        // A negative offset works through unsigned wrap-around: from an origin of 1000, -200 gives
        // 800.
        decoder.position = std::min(origin + static_cast<size_t>(offset), decoder.bytes.size());
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(static_cast<Decoder*>(self)->position); }

    std::string_view bytes;
    size_t position = 0;
    OggVorbis_File file{};

    /// The block last decoded, and how much of it is used up.
    float** channels = nullptr;
    // Stays 0 for a mono clip, so both ears get the same channel.
    int rightChannel = 0;
    long count = 0, used = 0;
};

ClipReader::ClipReader(const AudioClip& clip) : m_Decoder(std::make_unique<Decoder>()) {
    m_Decoder->bytes = clip.m_Ogg;
    // There is no close callback because the bytes belong to the clip. The decoder lives on the
    // heap, so the address given to vorbisfile stays the same.
    const ov_callbacks callbacks{Decoder::Read, Decoder::Seek, nullptr, Decoder::Tell};
    if (ov_open_callbacks(m_Decoder.get(), &m_Decoder->file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error(clip.name() + " is not Ogg Vorbis");
}

ClipReader::~ClipReader() {
    ov_clear(&m_Decoder->file);
}

int ClipReader::sampleRate() const {
    return static_cast<int>(ov_info(&m_Decoder->file, -1)->rate);
}

float ClipReader::length() const {
    return static_cast<float>(ov_time_total(&m_Decoder->file, -1));
}

bool ClipReader::Next(StereoSample& sample) {
    Decoder& decoder = *m_Decoder;
    if (decoder.used >= decoder.count) {
        decoder.used = 0;
        decoder.count = ov_read_float(&decoder.file, &decoder.channels, 1024, nullptr);
        // Zero is the end and a negative count an error; both end the clip.
        if (decoder.count <= 0) return false;
        // Asked again for each block, since a chained file may change its channels midway.
        decoder.rightChannel = ov_info(&decoder.file, -1)->channels > 1 ? 1 : 0;
    }
    sample = {decoder.channels[0][decoder.used], decoder.channels[decoder.rightChannel][decoder.used]};
    ++decoder.used;
    return true;
}

void ClipReader::Rewind() {
    ov_pcm_seek(&m_Decoder->file, 0);
    // Drops the rest of the old block, so `Next` decodes from the new position.
    m_Decoder->count = 0;
}
