#pragma once

#include "engine/audio/OggStream.h"
#include "engine/audio/Sample.h"

#include <cstdint>
#include <memory>

class File;

class StreamSample;

// Decodes a streamed sample as it is read, keeping only a small buffer: the
// unread bytes and the next refill of at most kRefill bytes.
class StreamOggReader : public SampleReader
{
public:
    static constexpr size_t kRefill = 4096;

    // Opens the sample's file; throws as StreamSample::Create_Reader says.
    explicit StreamOggReader(StreamSample& sample);
    // Decodes `file` (the Ogg Vorbis bytes of a sample held compressed,
    // whose format is known); throws "StreamOggReader -> ov_open_callbacks()
    // failed in file -> PATH".
    StreamOggReader(Sample& sample, std::unique_ptr<File> file);

    // Throws Nimbo::Exception "StreamOggReader -> file error -> PATH" when
    // the stream cannot be decoded.
    Chunk Read(size_t bytes) override;
    void Seek(int64_t frame) override;

private:
    OggStream mStream;
    size_t mFrameSize = 0;
    // Unread bytes never exceed one refill plus a frame before a refill, so
    // two refills and a frame always fit.
    uint8_t mBuffer[2 * kRefill + 16];
    size_t mFill = 0;
    size_t mPosition = 0;
    bool mEndOfStream = false;
};
