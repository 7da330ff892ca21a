#pragma once

#include "engine/audio/Sample.h"

class OggStream;

#include <cstdint>
#include <string>
#include <vector>

// A sound held in memory when created: for effects. A short one is kept
// decoded; a longer one keeps its Ogg Vorbis bytes, about a tenth of the
// decoded size, and each playback decodes them as it goes (as music does
// from its file). The whole sound is decoded once when created either way,
// so a damaged file fails here and not while it plays.
class MemorySample : public Sample
{
public:
    // The longest sound held in memory (about six minutes at 44.1 kHz); a
    // stream claiming more is damaged or not meant to be held.
    static constexpr int64_t kMaxFrames = int64_t(1) << 24;
    // Sounds up to this many decoded bytes (0.74 s of 44.1 kHz mono) stay
    // decoded: the many short clicks and blips start without a decoder.
    static constexpr size_t kMaxDecodedBytes = 64 * 1024;

    // Decodes the Ogg Vorbis file `path`. Throws Nimbo::Exception
    // "MemorySample -> File not found -> PATH", "MemorySample -> Format not
    // supported -> PATH", "MemorySample::LoadOgg -> ov_open_callbacks()
    // failed in file -> PATH", "MemorySample::LoadOgg -> Channels number not
    // supported -> PATH" or "MemorySample::LoadOgg -> file error -> PATH".
    // `name` is how the log names it (the path when empty).
    MemorySample(Mixer& mixer, const std::string& path, int directory, std::string name = {});
    // A sound made in code: signed 16-bit mono or stereo frames.
    MemorySample(Mixer& mixer, int format, int rate, std::vector<int16_t> frames);

    std::unique_ptr<SampleReader> Create_Reader() override;

    // Bytes of sound (decoded), without the extra frame that follows it.
    size_t Get_Size() const { return mSize; }
    // Null for a sound kept compressed.
    const uint8_t* Get_Data() const { return mData.empty() ? nullptr : mData.data(); }
    bool Is_Compressed() const { return !mOgg.empty(); }

private:
    void Load_Ogg(const std::string& path, int directory);
    // Decodes the whole stream into `target` (mSize bytes), or through a
    // scratch buffer when `target` is null.
    void Decode_All(OggStream& stream, uint8_t* target, const std::string& path) const;

    size_t mSize = 0;
    // The sound and one more frame, a copy of the last, so that
    // interpolation at the very end reads a valid neighbour.
    std::vector<uint8_t> mData;
    // The Ogg Vorbis file of a longer sound.
    std::vector<uint8_t> mOgg;
};
