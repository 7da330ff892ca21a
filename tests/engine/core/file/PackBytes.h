#pragma once

#include "engine/core/file/File.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

// Writes resource packs byte by byte, as any other program that follows the
// pack format would, so the reader is tested against the format itself and
// not against the game's own pack writer.
class PackBytes
{
public:
    explicit PackBytes(std::string_view header = "RESOURCES PACK") { String(header); }

    PackBytes& U32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(value >> shift);
        return *this;
    }

    PackBytes& Raw(std::string_view raw)
    {
        bytes += raw;
        return *this;
    }

    PackBytes& String(std::string_view text) { return U32(static_cast<uint32_t>(text.size())).Raw(text); }

    // A record: compressed for mode 0, stored otherwise, with the CRC-32 of
    // `data` unless another is given.
    PackBytes& Entry(std::string_view name, uint32_t mode, std::string_view data, std::optional<uint32_t> crc = {})
    {
        std::string stored = mode == 0 ? Compress(data) : std::string(data);
        String(name).U32(crc.value_or(Crc(data))).U32(mode).U32(static_cast<uint32_t>(data.size()));
        return U32(static_cast<uint32_t>(stored.size())).Raw(stored);
    }

    static std::string Compress(std::string_view data)
    {
        uLongf length = compressBound(data.size());
        std::string compressed(length, '\0');
        compress(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(data.data()),
                 data.size());
        compressed.resize(length);
        return compressed;
    }

    static uint32_t Crc(std::string_view data)
    {
        return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
    }

    void Save(const std::string& path) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string bytes;
};

// The whole content of a file opened through the engine.
inline std::string Read_All(File& file)
{
    std::string text(static_cast<size_t>(file.Get_Size()), '\0');
    file.Seek(0, 0);
    text.resize(file.Read(text.data(), 1, text.size()));
    return text;
}
