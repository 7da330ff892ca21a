/*
 * The reader copies the sample's data pointer and size when it is constructed, so the sample's
 * buffer must stay in place while a reader exists.
 */
#pragma once

#include "engine/audio/Sample.h"

class MemorySample;

// Reads a MemorySample in place.
class MemoryReader : public SampleReader
{
public:
    explicit MemoryReader(MemorySample& sample);

    Chunk Read(size_t bytes) override;
    void Seek(int64_t frame) override;

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mFrameSize;
    size_t mPosition = 0;
};
