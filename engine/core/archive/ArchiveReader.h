#pragma once

#include "engine/core/archive/Archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class File;

// An archive that loads from a file written by ArchiveWriter. Each block is
// checked as it is read (sizes, zlib stream, CRC-32); a damaged or truncated
// file throws Nimbo::Exception at the first block that cannot be read whole.
class ArchiveReader final : public Archive
{
public:
    // The caller opens `file` for binary reading and closes it after the
    // reader is gone.
    explicit ArchiveReader(File& file);

private:
    void Transfer(uint32_t& value) override;
    void Transfer(uint16_t& value) override;
    void Transfer(uint8_t& value) override;
    void Transfer(double& value) override;
    void Transfer(float& value) override;
    void Transfer(int32_t& value) override;
    void Transfer(char16_t& value) override;
    void Transfer(int16_t& value) override;
    void Transfer(int8_t& value) override;
    void Transfer(bool& value) override;

    template <class T>
    void Read_Value(T& value);
    void Read_Bytes(uint8_t* bytes, size_t count);
    void Read_Block();

    File& mFile;
    std::vector<uint8_t> mBlock;  // the current block, uncompressed
    size_t mBlockSize = 0;
    size_t mPosition = 0;         // of the next byte in mBlock
    std::vector<uint8_t> mPacked; // the current block as stored
};
