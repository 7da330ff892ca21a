/*
 * Appends every write to mBytes; Tell and Get_Size both report its length, and Load_To_Memory
 * copies the bytes into a FileMem, leaving the writer's own intact.
 */
#include "engine/core/file/MemoryOutputFile.h"
#include "engine/core/file/FileMem.h"

size_t MemoryOutputFile::Write(const void* buffer, size_t element_size, size_t count)
{
    const auto* begin = static_cast<const uint8_t*>(buffer);
    mBytes.insert(mBytes.end(), begin, begin + element_size * count);
    return count;
}

int MemoryOutputFile::Putc(int character)
{
    mBytes.push_back(static_cast<uint8_t>(character));
    return character;
}

std::unique_ptr<FileMem> MemoryOutputFile::Load_To_Memory()
{
    return std::make_unique<FileMem>(mBytes);
}
