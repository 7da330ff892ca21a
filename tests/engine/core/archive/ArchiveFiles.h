#pragma once

// Archives written to real files and read back from memory, and the block
// format taken apart and put together with zlib directly, independently of
// the archive's own code.

#include "engine/core/Exception.h"
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/FileMem.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline Bytes Read_Whole_File(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// What an ArchiveWriter leaves in a file after `store` and its destruction.
inline Bytes Store(const std::function<void(Archive&)>& store)
{
    const std::string path = TestHome::Path() + "archive.bin";
    {
        FileFILE file(std::fopen(path.c_str(), "wb"));
        ArchiveWriter writer(file);
        store(writer);
    }
    return Read_Whole_File(path);
}

inline void Load(const Bytes& bytes, const std::function<void(Archive&)>& load)
{
    FileMem file(bytes);
    ArchiveReader reader(file);
    load(reader);
}

inline void Put_U32(Bytes& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

inline uint32_t Get_U32(const Bytes& bytes, size_t at)
{
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 | static_cast<uint32_t>(bytes.at(at + 3)) << 24;
}

struct Block
{
    uint32_t crc;
    uint32_t raw;
    uint32_t packed;
    Bytes data; // as stored
};

// The blocks of an archive file; the file must be made of whole blocks.
inline std::vector<Block> Split_Blocks(const Bytes& file)
{
    std::vector<Block> blocks;
    for (size_t at = 0; at < file.size();) {
        Block block{Get_U32(file, at), Get_U32(file, at + 4), Get_U32(file, at + 8), {}};
        at += 12;
        if (file.size() - at < block.packed)
            throw std::runtime_error("the file ends inside a block");
        block.data.assign(file.begin() + at, file.begin() + at + block.packed);
        at += block.packed;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

inline Bytes Inflate(const Block& block)
{
    Bytes raw(block.raw);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, block.data.data(), block.data.size()) != Z_OK || size != raw.size())
        throw std::runtime_error("a block does not inflate to its raw size");
    return raw;
}

// The logical byte stream: every block inflated, one after the other.
inline Bytes Logical_Bytes(const Bytes& file)
{
    Bytes stream;
    for (const Block& block : Split_Blocks(file)) {
        const Bytes raw = Inflate(block);
        stream.insert(stream.end(), raw.begin(), raw.end());
    }
    return stream;
}

// One block of the archive format holding `raw`, built with zlib directly.
inline Bytes Assemble_Block(const Bytes& raw, int level = 1)
{
    Bytes packed(compressBound(raw.size()));
    uLongf size = packed.size();
    if (compress2(packed.data(), &size, raw.data(), raw.size(), level) != Z_OK)
        throw std::runtime_error("zlib failed");
    Bytes block;
    Put_U32(block, static_cast<uint32_t>(crc32(0, raw.data(), static_cast<uInt>(raw.size()))));
    Put_U32(block, static_cast<uint32_t>(raw.size()));
    Put_U32(block, static_cast<uint32_t>(size));
    block.insert(block.end(), packed.begin(), packed.begin() + static_cast<long>(size));
    return block;
}

// An archive file holding the logical `stream`, cut into blocks of at most
// `block_size` bytes.
inline Bytes Assemble_Archive(const Bytes& stream, size_t block_size = 32768)
{
    Bytes file;
    for (size_t at = 0; at < stream.size(); at += block_size) {
        const size_t end = std::min(stream.size(), at + block_size);
        const Bytes block = Assemble_Block(Bytes(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(end)));
        file.insert(file.end(), block.begin(), block.end());
    }
    return file;
}

// Builds logical streams value by value, little-endian.
class StreamBuilder
{
public:
    StreamBuilder& I32(int32_t value)
    {
        Put_U32(mBytes, static_cast<uint32_t>(value));
        return *this;
    }
    StreamBuilder& Byte(uint8_t value)
    {
        mBytes.push_back(value);
        return *this;
    }
    StreamBuilder& Raw(const Bytes& bytes)
    {
        mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // An int32 length, then the bytes.
    StreamBuilder& Text(const std::string& text)
    {
        I32(static_cast<int32_t>(text.size()));
        mBytes.insert(mBytes.end(), text.begin(), text.end());
        return *this;
    }
    // A new object: its number, then its class name; its fields follow.
    StreamBuilder& New(int32_t number, const std::string& class_name) { return I32(number).Text(class_name); }

    const Bytes& Get() const { return mBytes; }
    Bytes Archive_File() const { return Assemble_Archive(mBytes); }

private:
    Bytes mBytes;
};

#define EXPECT_ARCHIVE_ERROR(statement, message)                                                        \
    do {                                                                                                \
        try {                                                                                           \
            statement;                                                                                  \
            ADD_FAILURE() << "no exception, expected \"" << (message) << "\"";                          \
        } catch (const Nimbo::Exception& exception) {                                                   \
            EXPECT_STREQ(exception.what(), message);                                                    \
        }                                                                                               \
    } while (false)
