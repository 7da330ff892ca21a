#pragma once

#include <cstdint>
#include <memory>
#include <string>

class File;

// Whether the text after the last dot of `path` is "ogg", in any case.
bool Has_Ogg_Extension(const std::string& path);

// An Ogg Vorbis decoder reading through an engine file (a loose file or a
// pack entry read in place), decoding to signed 16-bit little-endian.
class OggStream
{
public:
    // Takes the file. False when vorbisfile does not accept the stream.
    [[nodiscard]] bool Open(std::unique_ptr<File> file);
    ~OggStream();
    OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int Get_Channels() const { return mChannels; }
    int Get_Rate() const { return mRate; }
    // PCM frames of the whole stream; negative when the stream cannot tell
    // (a stream that cannot seek, or damaged).
    int64_t Get_Total_Frames();
    // Decodes up to `bytes` bytes: the count decoded, 0 at the end of the
    // stream, negative on a decoding error.
    long Read(void* buffer, int bytes);
    // False when the stream cannot seek there.
    bool Seek(int64_t frame);

private:
    struct Decoder;
    std::unique_ptr<File> mFile;
    std::unique_ptr<Decoder> mDecoder;
    int mChannels = 0;
    int mRate = 0;
};
