#pragma once

#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"

#include <cstdint>
#include <functional>
#include <vector>

// Archives in memory, for save round trips: what `store` writes, as bytes,
// and those bytes read back by `load`.
inline std::vector<uint8_t> Archive_To_Bytes(const std::function<void(Archive&)>& store)
{
    MemoryOutputFile file;
    {
        ArchiveWriter writer(file);
        store(writer);
    }
    return file.Get_Bytes();
}

inline void Archive_From_Bytes(const std::vector<uint8_t>& bytes, const std::function<void(Archive&)>& load)
{
    FileMem file(bytes);
    ArchiveReader reader(file);
    load(reader);
}
