/*
 * Loads values by copying them out of the current uncompressed block and fetching the next block
 * whenever it runs out. Each Transfer reads sizeof(T) bytes through Read_Bytes and assembles them
 * little-endian. Read_Block checks the header, the zlib data, the size and the CRC before its
 * bytes become readable. mBlockSize and mPosition both start at 0, so the first read loads the
 * first block.
 */
#include "engine/core/archive/ArchiveReader.h"

#include "engine/core/archive/ArchiveBlock.h"
#include "engine/core/archive/ArchiveErrors.h"
#include "engine/core/file/File.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

ArchiveReader::ArchiveReader(File& file)
    : Archive(false), mFile(file), mBlock(ArchiveBlock::Raw_Capacity), mPacked(ArchiveBlock::Packed_Capacity())
{
}

void ArchiveReader::Transfer(uint32_t& value) { Read_Value(value); }
void ArchiveReader::Transfer(uint16_t& value) { Read_Value(value); }
void ArchiveReader::Transfer(uint8_t& value) { Read_Value(value); }
void ArchiveReader::Transfer(double& value) { Read_Value(value); }
void ArchiveReader::Transfer(float& value) { Read_Value(value); }
void ArchiveReader::Transfer(int32_t& value) { Read_Value(value); }
void ArchiveReader::Transfer(char16_t& value) { Read_Value(value); }
void ArchiveReader::Transfer(int16_t& value) { Read_Value(value); }
void ArchiveReader::Transfer(int8_t& value) { Read_Value(value); }

void ArchiveReader::Transfer(bool& value)
{
    uint8_t byte = 0;
    Read_Value(byte);
    // Any nonzero byte reads as true.
    value = byte != 0;
}

template <class T>
void ArchiveReader::Read_Value(T& value)
{
    uint8_t bytes[sizeof(T)];
    Read_Bytes(bytes, sizeof(T));
    value = ArchiveBlock::From_Little_Endian<T>(bytes);
}

void ArchiveReader::Read_Bytes(uint8_t* bytes, size_t count)
{
    while (count > 0) {
        if (mPosition == mBlockSize)
            Read_Block();
        // A value may straddle two blocks. A 4-byte int with 1 byte left in the block copies 1
        // byte, loads the next block, then copies the other 3.
        const size_t part = std::min(count, mBlockSize - mPosition);
        std::memcpy(bytes, mBlock.data() + mPosition, part);
        mPosition += part;
        bytes += part;
        count -= part;
    }
}

void ArchiveReader::Read_Block()
{
    uint8_t header[ArchiveBlock::Header_Size];
    // A file that ends (or breaks off) here has no block left to uncompress.
    if (mFile.Read(header, 1, sizeof header) != sizeof header)
        ArchiveErrors::Fail(ArchiveErrors::Uncompressing, "ArchiveReader::Read_Block -> The file ends before a block");
    const auto crc = ArchiveBlock::From_Little_Endian<uint32_t>(header);
    const auto raw = ArchiveBlock::From_Little_Endian<uint32_t>(header + 4);
    const auto packed = ArchiveBlock::From_Little_Endian<uint32_t>(header + 8);

    // Checked before anything is read by them: a damaged header must not
    // make the reader take in more than one block's worth.
    if (raw == 0 || raw > ArchiveBlock::Raw_Capacity)
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch, "ArchiveReader::Read_Block -> Raw size %u out of range", raw);
    // mPacked holds Packed_Capacity bytes, the most a written block can pack to, so anything
    // larger can only come from a damaged header.
    if (packed > mPacked.size())
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch, "ArchiveReader::Read_Block -> Packed size %u out of range",
                            packed);
    if (mFile.Read(mPacked.data(), 1, packed) != packed)
        ArchiveErrors::Fail(ArchiveErrors::Uncompressing, "ArchiveReader::Read_Block -> The file ends inside a block");

    // uncompress takes the full buffer size as its limit and writes the real output size back into
    // size.
    uLongf size = mBlock.size();
    if (uncompress(mBlock.data(), &size, mPacked.data(), packed) != Z_OK)
        ArchiveErrors::Fail(ArchiveErrors::Uncompressing, "ArchiveReader::Read_Block -> Damaged zlib data");
    // A stream can uncompress without error yet to fewer bytes than the header claims.
    if (size != raw)
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch,
                            "ArchiveReader::Read_Block -> %lu bytes uncompressed, %u expected", size, raw);
    // The CRC covers the uncompressed bytes, as the writer computes it.
    if (crc32(0, mBlock.data(), static_cast<uInt>(size)) != crc)
        ArchiveErrors::Fail(ArchiveErrors::Crc_Mismatch, "ArchiveReader::Read_Block -> Block CRC differs");
    // Position and size change only after every check has passed.
    mBlockSize = size;
    mPosition = 0;
}
