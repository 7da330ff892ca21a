/*
 * Builds samples held in memory, either from 16-bit frames made in code or from an Ogg file
 * decoded at load. Decoded sounds go into mData with one extra copy of the last frame, because
 * interpolation reads one frame past its position. A sound whose decoded size passes
 * kMaxDecodedBytes keeps the compressed file bytes instead. Create_Reader returns a streaming Ogg
 * reader over those bytes when Is_Compressed is true, otherwise a MemoryReader over mData.
 */
#include "engine/audio/MemorySample.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/MemoryReader.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/StreamOggReader.h"
#include "engine/core/Exception.h"
#include "engine/core/file/File.h"
#include "engine/core/file/FileMem.h"

#include <algorithm>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path)
{
    throw Nimbo::Exception(std::string(what) + path);
}

} // namespace

MemorySample::MemorySample(Mixer& mixer, const std::string& path, int directory, std::string name)
    : Sample(mixer, path, directory, std::move(name))
{
    Load_Ogg(path, directory);
}

MemorySample::MemorySample(Mixer& mixer, int format, int rate, std::vector<int16_t> frames)
    : Sample(mixer, std::string(), RESOURCES_DIRECTORY)
{
    if (format != Audio::SIGNED_16_MONO && format != Audio::SIGNED_16_STEREO)
        throw Nimbo::Exception("MemorySample -> Format not supported -> (made in code)");
    Set_Format(format, rate);
    const size_t frame_size = static_cast<size_t>(Audio::Format::Frame_Size(format));
    // Rounds down to whole frames; for example, 5 int16 values in stereo (4-byte frames) make 10
    // bytes, which round down to 8.
    mSize = frames.size() * sizeof(int16_t) / frame_size * frame_size;
    // The buffer is one frame longer than the sound and starts zeroed, to hold the copy of the
    // last frame.
    mData.assign(mSize + frame_size, 0);
    std::memcpy(mData.data(), frames.data(), mSize);
    // With the last frame repeated, interpolating at the final frame reads that copy; with no
    // frames, the extra frame stays silent.
    if (mSize >= frame_size)
        std::memcpy(mData.data() + mSize, mData.data() + mSize - frame_size, frame_size);
}

void MemorySample::Load_Ogg(const std::string& path, int directory)
{
    std::unique_ptr<File> file = Open_File(path, "rb", directory);
    if (!file)
        Fail("MemorySample -> File not found -> ", path);
    if (!Has_Ogg_Extension(path))
        Fail("MemorySample -> Format not supported -> ", path);
    // The file's bytes, kept if the sound turns out long.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(file->Get_Size(), 0)));
    if (!bytes.empty() && file->Read(bytes.data(), 1, bytes.size()) != bytes.size())
        Fail("MemorySample::LoadOgg -> file error -> ", path);
    // The file is closed before decoding, which works on the copy in memory.
    file.reset();

    OggStream stream;
    if (!stream.Open(std::make_unique<FileMem>(bytes)))
        Fail("MemorySample::LoadOgg -> ov_open_callbacks() failed in file -> ", path);
    int format;
    if (stream.Get_Channels() == 2)
        format = Audio::SIGNED_16_STEREO;
    else if (stream.Get_Channels() == 1)
        format = Audio::SIGNED_16_MONO;
    else
        Fail("MemorySample::LoadOgg -> Channels number not supported -> ", path);
    if (stream.Get_Rate() <= 0)
        Fail("MemorySample::LoadOgg -> file error -> ", path);
    Set_Format(format, stream.Get_Rate());

    // The length comes from the file: check it before trusting it with an
    // allocation.
    const int64_t frames = stream.Get_Total_Frames();
    // The frame count is bounded by kMaxFrames before it is multiplied by the frame size.
    if (frames < 0 || frames > kMaxFrames)
        Fail("MemorySample::LoadOgg -> file error -> ", path);
    const size_t frame_size = static_cast<size_t>(Audio::Format::Frame_Size(format));
    mSize = static_cast<size_t>(frames) * frame_size;
    // Over the limit, the stream is still decoded fully into scratch, so a read error fails here
    // at load; only the compressed bytes are kept.
    if (mSize > kMaxDecodedBytes) {
        Decode_All(stream, nullptr, path);
        mOgg = std::move(bytes);
        return;
    }
    mData.assign(mSize + frame_size, 0);
    Decode_All(stream, mData.data(), path);
    if (mSize >= frame_size)
        std::memcpy(mData.data() + mSize, mData.data() + mSize - frame_size, frame_size);
}

void MemorySample::Decode_All(OggStream& stream, uint8_t* target, const std::string& path) const
{
    // Without a target, one 64 KiB scratch buffer is reused for every read and its contents are
    // thrown away.
    std::vector<uint8_t> scratch(target ? 0 : size_t(1) << 16);
    size_t filled = 0;
    while (filled < mSize) {
        const size_t wanted = std::min<size_t>(mSize - filled, 1 << 16);
        const long got = stream.Read(target ? target + filled : scratch.data(), static_cast<int>(wanted));
        if (got < 0)
            Fail("MemorySample::LoadOgg -> file error -> ", path);
        // A stream shorter than its reported length stops early, and the rest of the buffer stays
        // zero.
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
}

std::unique_ptr<SampleReader> MemorySample::Create_Reader()
{
    if (Is_Compressed())
        return std::make_unique<StreamOggReader>(*this, std::make_unique<FileMem>(mOgg));
    return std::make_unique<MemoryReader>(*this);
}
