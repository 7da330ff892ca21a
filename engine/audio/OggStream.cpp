/*
 * Decodes Ogg Vorbis through vorbisfile, which reads an engine File by callbacks, and keeps the
 * stream's channel count and rate from opening.
 */
#include "engine/audio/OggStream.h"
#include "engine/core/file/File.h"

#include <vorbis/vorbisfile.h>

struct OggStream::Decoder
{
    OggVorbis_File file;
    // Set once ov_open_callbacks succeeds; only then does the destructor call ov_clear.
    bool open = false;
};

namespace {

size_t Read_Callback(void* buffer, size_t size, size_t count, void* source)
{
    return static_cast<File*>(source)->Read(buffer, size, count);
}

int Seek_Callback(void* source, ogg_int64_t offset, int origin)
{
    // vorbisfile passes the C library's SEEK_SET/SEEK_CUR/SEEK_END (0, 1, 2),
    // which are also the engine's origins.
    return static_cast<File*>(source)->Seek(offset, origin);
}

int Close_Callback(void*)
{
    // The stream object owns the file and closes it.
    return 0;
}

long Tell_Callback(void* source)
{
    return static_cast<long>(static_cast<File*>(source)->Tell());
}

} // namespace

bool Has_Ogg_Extension(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // The extension must be exactly three characters: in "a.ogg" the dot is at 1 and 5 - 1 = 4.
    if (dot == std::string::npos || path.size() - dot != 4)
        return false;
    for (size_t i = 0; i < 3; ++i)
        if ((path[dot + 1 + i] | 0x20) != "ogg"[i])
            return false;
    return true;
}

bool OggStream::Open(std::unique_ptr<File> file)
{
    mFile = std::move(file);
    // A fresh decoder for each Open.
    mDecoder = std::make_unique<Decoder>();
    const ov_callbacks callbacks = {Read_Callback, Seek_Callback, Close_Callback, Tell_Callback};
    if (ov_open_callbacks(mFile.get(), &mDecoder->file, nullptr, 0, callbacks) != 0)
        return false;
    // Set before ov_info, so a stream that fails there is still cleared.
    mDecoder->open = true;
    const vorbis_info* info = ov_info(&mDecoder->file, -1);
    if (!info)
        return false;
    mChannels = info->channels;
    mRate = static_cast<int>(info->rate);
    return true;
}

OggStream::OggStream() = default;

OggStream::~OggStream()
{
    if (mDecoder && mDecoder->open)
        ov_clear(&mDecoder->file);
}

int64_t OggStream::Get_Total_Frames()
{
    if (!mDecoder || !mDecoder->open)
        return -1;
    const ogg_int64_t total = ov_pcm_total(&mDecoder->file, -1);
    // Any negative error code becomes -1.
    return total < 0 ? -1 : static_cast<int64_t>(total);
}

long OggStream::Read(void* buffer, int bytes)
{
    int section = 0;
    // Asks for little-endian (0), 2-byte (2), signed (1) samples.
    return ov_read(&mDecoder->file, static_cast<char*>(buffer), bytes, 0, 2, 1, &section);
}

bool OggStream::Seek(int64_t frame)
{
    // ov_pcm_seek returns 0 on success.
    return ov_pcm_seek(&mDecoder->file, frame) == 0;
}
