/*
 * Collects entries in memory, checking each against FilePack's limits and compressing mode 0 data
 * at once, then serializes them in one pass in the layout that FilePack::Read_Directory parses.
 * Write only reads mEntries, so it can be called more than once, each time giving the same bytes.
 */
#include "engine/core/file/PackWriter.h"
#include "engine/core/Exception.h"

#include <zlib.h>


namespace {

bool Write_U32(File& file, uint32_t value)
{
    // Least significant byte first, the order U32_Of reads back.
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return file.Write(bytes, 1, sizeof bytes) == sizeof bytes;
}

bool Write_Bytes(File& file, const void* bytes, size_t size)
{
    return size == 0 || file.Write(bytes, 1, size) == size;
}

bool Write_String(File& file, const std::string& text)
{
    return Write_U32(file, static_cast<uint32_t>(text.size())) && Write_Bytes(file, text.data(), text.size());
}

std::vector<uint8_t> Compress(const std::string& name, std::span<const uint8_t> data)
{
    // compressBound gives room for the worst case; compress2 then sets length to the real size,
    // which the resize keeps.
    uLongf length = compressBound(data.size());
    std::vector<uint8_t> compressed(length);
    if (compress2(compressed.data(), &length, data.data(), data.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw Nimbo::Exception("PackWriter cannot compress -> " + name);
    compressed.resize(length);
    return compressed;
}

} // namespace

void PackWriter::Add(const std::string& name, PackMode mode, std::span<const uint8_t> data)
{
    if (name.empty() || name.size() > FilePack::kMaxStringLength)
        throw Nimbo::Exception("PackWriter entry name must have 1 to 511 bytes -> " + name);
    if (data.size() > FilePack::kMaxUnpackedSize)
        throw Nimbo::Exception("PackWriter entry larger than 256 MiB -> " + name);
    if (mode != PACK_COMPRESSED && mode != PACK_IN_MEMORY && mode != PACK_STREAMED)
        throw Nimbo::Exception("PackWriter unknown compression mode -> " + name);
    // insert reports false for a name already present; in the pack such a name would replace the
    // earlier entry when read.
    if (!mNames.insert(name).second)
        throw Nimbo::Exception("PackWriter entry added twice -> " + name);

    // The CRC is taken over the unpacked data, which is what Open_Compressed checks after
    // uncompressing.
    Entry entry{name, mode, static_cast<uint32_t>(crc32_z(0, data.data(), data.size())),
                static_cast<uint32_t>(data.size()), {}};
    if (mode == PACK_COMPRESSED)
        entry.stored = Compress(name, data);
    else
        entry.stored.assign(data.begin(), data.end());
    mEntries.push_back(std::move(entry));
}

bool PackWriter::Write(File& file) const
{
    // The header goes out as a length of 14 followed by the text, the form Read_Header expects.
    if (!Write_String(file, FilePack::kHeader))
        return false;
    for (const Entry& entry : mEntries) {
        // Fields go out in the order Read_Entry parses them; the stored size is the length of the
        // stored bytes, not unpacked_size.
        bool written = Write_String(file, entry.name) && Write_U32(file, entry.crc) && Write_U32(file, entry.mode) &&
                       Write_U32(file, entry.unpacked_size) &&
                       Write_U32(file, static_cast<uint32_t>(entry.stored.size())) &&
                       Write_Bytes(file, entry.stored.data(), entry.stored.size());
        if (!written)
            return false;
    }
    return true;
}
