#pragma once

#include "engine/core/file/FilePack.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

// Builds a resource pack that FilePack reads: entries in the order added,
// each compressed (mode 0) or stored (modes 1 and 2) with the CRC-32 of its
// bytes. The same entries always give the same pack bytes.
class PackWriter
{
public:
    struct Entry
    {
        std::string name;
        PackMode mode;
        uint32_t crc;
        uint32_t unpacked_size;
        std::vector<uint8_t> stored; // what follows the record in the pack
    };

    // Throws Nimbo::Exception for what a pack cannot hold: an empty or
    // over-long (> 511 bytes) or repeated name, an unknown mode, or data
    // larger than FilePack::kMaxUnpackedSize.
    void Add(const std::string& name, PackMode mode, std::span<const uint8_t> data);

    const std::vector<Entry>& Get_Entries() const { return mEntries; }
    // Writes the whole pack; false when any write came up short.
    [[nodiscard]] bool Write(File& file) const;

private:
    std::vector<Entry> mEntries;
    std::unordered_set<std::string> mNames;
};
