/*
 * Decodes Ogg Vorbis through OggStream into a fixed buffer and hands out whole frames from it. The
 * first constructor opens the sample's file and passes its format and rate to the sample. The
 * second relies on a format the sample already has. Read decodes more only when the unread bytes
 * cannot cover the request plus one held-back frame. Seek empties the buffer so that the next Read
 * decodes from the new place.
 */
#include "engine/audio/StreamOggReader.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/StreamSample.h"
#include "engine/core/Exception.h"
#include "engine/core/file/File.h"

#include <vorbis/codec.h>

#include <cstring>

StreamOggReader::StreamOggReader(StreamSample& sample) : SampleReader(sample)
{
    const std::string& path = sample.Get_Path();
    std::unique_ptr<File> file = Open_File(path, "rb", sample.Get_DirectoryID());
    if (!file)
        throw Nimbo::Exception("StreamOggReader -> File not found -> " + path);
    if (!mStream.Open(std::move(file)))
        throw Nimbo::Exception("StreamOggReader -> ov_open_callbacks() failed in file -> " + path);
    // Only one or two channels give a format. Set_Format then makes it and the rate readable
    // through the sample.
    int format;
    if (mStream.Get_Channels() == 2)
        format = Audio::SIGNED_16_STEREO;
    else if (mStream.Get_Channels() == 1)
        format = Audio::SIGNED_16_MONO;
    else
        throw Nimbo::Exception("StreamOggReader -> Channels number not supported -> " + path);
    sample.Set_Format(format, mStream.Get_Rate());
    mFrameSize = static_cast<size_t>(Audio::Format::Frame_Size(format));
}

StreamOggReader::StreamOggReader(Sample& sample, std::unique_ptr<File> file) : SampleReader(sample)
{
    if (!mStream.Open(std::move(file)))
        throw Nimbo::Exception("StreamOggReader -> ov_open_callbacks() failed in file -> " + sample.Get_Path());
    mFrameSize = static_cast<size_t>(Audio::Format::Frame_Size(sample.Get_Format()));
}

SampleReader::Chunk StreamOggReader::Read(size_t bytes)
{
    if (mEnd)
        return {mBuffer, 0};
    // Never more than one refill at a time: the buffer stays small.
    bytes = std::min(bytes, kRefill) / mFrameSize * mFrameSize;

    // A refill is needed when the unread bytes are fewer than the request plus one frame. The
    // unread tail moves to the front first so that the new bytes follow it.
    if (mFill - mPosition < mFrameSize + bytes && !mEndOfStream) {
        const size_t unread = mFill - mPosition;
        std::memmove(mBuffer, mBuffer + mPosition, unread);
        mPosition = 0;
        mFill = unread;
        size_t decoded = 0;
        // Stops after kRefill new bytes or at the end of the stream.
        while (decoded < kRefill) {
            const long got = mStream.Read(mBuffer + mFill, static_cast<int>(kRefill - decoded));
            if (got == OV_HOLE)
                continue; // a damaged page was skipped; the stream goes on
            if (got < 0)
                throw Nimbo::Exception("StreamOggReader -> file error -> " + mSample.Get_Path());
            if (got == 0) {
                mEndOfStream = true;
                break;
            }
            mFill += static_cast<size_t>(got);
            decoded += static_cast<size_t>(got);
        }
    }

    // One frame always stays behind as the next one's neighbour.
    const size_t available = mFill - mPosition > mFrameSize ? mFill - mPosition - mFrameSize : 0;
    // The held-back frame is left out. For example, 12 unread bytes of 4-byte frames give at most
    // 8.
    const Chunk chunk{mBuffer + mPosition, std::min(bytes, available) / mFrameSize * mFrameSize};
    mPosition += chunk.bytes;
    // The reader ends only after decoding is over and at most the held-back frame remains.
    if (mEndOfStream && mFill - mPosition <= mFrameSize)
        mEnd = true;
    return chunk;
}

void StreamOggReader::Seek(int64_t frame)
{
    mStream.Seek(frame);
    // Dropping the buffered bytes and the end flags makes the next Read refill from the new
    // position.
    mFill = 0;
    mPosition = 0;
    mEndOfStream = false;
    mEnd = false;
}
