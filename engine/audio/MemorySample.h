#pragma once

#include "engine/audio/Sample.h"

#include <cstdint>
#include <vector>

// A sound decoded whole into memory when created: for short effects.
class MemorySample : public Sample
{
public:
    // The longest sound held in memory (about six minutes at 44.1 kHz); a
    // stream claiming more is damaged or not meant to be held.
    static constexpr int64_t kMaxFrames = int64_t(1) << 24;

    // Decodes the Ogg Vorbis file `path`. Throws Nimbo::Exception
    // "MemorySample -> File not found -> PATH", "MemorySample -> Format not
    // supported -> PATH", "MemorySample::LoadOgg -> ov_open_callbacks()
    // failed in file -> PATH", "MemorySample::LoadOgg -> Channels number not
    // supported -> PATH" or "MemorySample::LoadOgg -> file error -> PATH".
    MemorySample(Mixer& mixer, const std::string& path, int directory);
    // A sound made in code: signed 16-bit mono or stereo frames.
    MemorySample(Mixer& mixer, int format, int rate, std::vector<int16_t> frames);

    std::unique_ptr<SampleReader> Create_Reader() override;

    // Bytes of sound, without the extra frame that follows it.
    size_t Get_Size() const { return mSize; }
    const uint8_t* Get_Data() const { return mData.data(); }

private:
    void Load_Ogg(const std::string& path, int directory);

    size_t mSize = 0;
    // The sound and one more frame, a copy of the last, so that
    // interpolation at the very end reads a valid neighbour.
    std::vector<uint8_t> mData;
};
