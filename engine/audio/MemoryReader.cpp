/*
 * Serves a MemorySample's bytes in place: each chunk points into the sample's data, and a byte
 * cursor with an end flag tracks progress.
 */
#include "engine/audio/MemoryReader.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/MemorySample.h"

MemoryReader::MemoryReader(MemorySample& sample)
    : SampleReader(sample), mData(sample.Get_Data()), mSize(sample.Get_Size()),
      mFrameSize(static_cast<size_t>(Audio::Format::Frame_Size(sample.Get_Format())))
{
    // An empty sample is at its end from the start.
    mEnd = mSize == 0;
}

SampleReader::Chunk MemoryReader::Read(size_t bytes)
{
    Chunk chunk{mData + mPosition, bytes};
    // A read that reaches exactly the last byte also sets the end flag; for example, with size
    // 100, position 96 and a request for 4, the chunk has 4 bytes and end becomes true.
    if (mPosition + bytes >= mSize) {
        chunk.bytes = mSize - mPosition;
        mEnd = true;
    }
    mPosition += chunk.bytes;
    return chunk;
}

void MemoryReader::Seek(int64_t frame)
{
    // A negative frame seeks to the start; a frame past the end clamps to mSize and sets the end
    // flag.
    const size_t position = frame < 0 ? 0 : static_cast<size_t>(frame) * mFrameSize;
    mPosition = position < mSize ? position : mSize;
    mEnd = position >= mSize;
}
