/*
 * Collects the bytes of every transfer into a raw block of up to Raw_Capacity bytes. The block is
 * written compressed, behind its 12-byte header, when it is full and more bytes arrive, or when
 * Finish runs. Finish returns false once any block failed to reach the file. The destructor calls
 * it, so an unfinished writer still writes its last block, logging instead of throwing. A failed
 * file write only sets mFailed and writing carries on, while a compression failure throws.
 */
#include "engine/core/archive/ArchiveWriter.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/archive/ArchiveBlock.h"
#include "engine/core/archive/ArchiveErrors.h"
#include "engine/core/file/File.h"

#include <algorithm>
#include <zlib.h>

ArchiveWriter::ArchiveWriter(File& file) : Archive(true), mFile(file), mPacked(ArchiveBlock::Packed_Capacity())
{
    mBlock.reserve(ArchiveBlock::Raw_Capacity);
}

ArchiveWriter::~ArchiveWriter()
{
    try {
        // After an explicit Finish the block is empty, so this call writes nothing more and only
        // reports mFailed again.
        if (!Finish())
            Log::Get().Print("ArchiveWriter::~ArchiveWriter -> The archive was not written whole\n");
    } catch (const Nimbo::Exception& exception) {
        Log::Get().Printf("ArchiveWriter::~ArchiveWriter -> %s\n", exception.what());
    } catch (...) {
        // A destructor must not throw; the log line is all that can be done.
        Log::Get().Print("ArchiveWriter::~ArchiveWriter -> The last block was lost\n");
    }
}

bool ArchiveWriter::Finish()
{
    if (!mBlock.empty())
        Write_Block();
    return !mFailed;
}

void ArchiveWriter::Transfer(uint32_t& value) { Write_Value(value); }
void ArchiveWriter::Transfer(uint16_t& value) { Write_Value(value); }
void ArchiveWriter::Transfer(uint8_t& value) { Write_Value(value); }
void ArchiveWriter::Transfer(double& value) { Write_Value(value); }
void ArchiveWriter::Transfer(float& value) { Write_Value(value); }
void ArchiveWriter::Transfer(int32_t& value) { Write_Value(value); }
void ArchiveWriter::Transfer(char16_t& value) { Write_Value(value); }
void ArchiveWriter::Transfer(int16_t& value) { Write_Value(value); }
void ArchiveWriter::Transfer(int8_t& value) { Write_Value(value); }
// A bool goes out as one byte, 1 or 0.
void ArchiveWriter::Transfer(bool& value) { Write_Value<uint8_t>(value ? 1 : 0); }

template <class T>
void ArchiveWriter::Write_Value(T value)
{
    const auto bytes = ArchiveBlock::To_Little_Endian(value);
    Write_Bytes(bytes.data(), bytes.size());
}

void ArchiveWriter::Write_Bytes(const uint8_t* bytes, size_t count)
{
    while (count > 0) {
        // A full block goes out only when more must be written, so the
        // stream never ends in an empty block.
        if (mBlock.size() == ArchiveBlock::Raw_Capacity)
            Write_Block();
        // E.g. with 32766 bytes in the block, a 4-byte value puts 2 bytes in. The next pass writes
        // the full block, and the other 2 bytes start a new one.
        const size_t part = std::min(count, ArchiveBlock::Raw_Capacity - mBlock.size());
        mBlock.insert(mBlock.end(), bytes, bytes + part);
        bytes += part;
        count -= part;
    }
}

void ArchiveWriter::Write_Block()
{
    const auto crc = static_cast<uint32_t>(crc32(0, mBlock.data(), static_cast<uInt>(mBlock.size())));
    uLongf packed = mPacked.size();
    // mPacked holds compressBound of a full block, so any block of at most Raw_Capacity bytes
    // fits.
    if (compress2(mPacked.data(), &packed, mBlock.data(), mBlock.size(), ArchiveBlock::Compression_Level) != Z_OK)
        ArchiveErrors::Fail(ArchiveErrors::Compression, "ArchiveWriter::Write_Block -> zlib could not compress %zu bytes",
                            mBlock.size());

    std::array<uint8_t, ArchiveBlock::Header_Size> header;
    const auto put = [&header](size_t at, uint32_t value) {
        const auto bytes = ArchiveBlock::To_Little_Endian(value);
        std::copy(bytes.begin(), bytes.end(), header.begin() + at);
    };
    put(0, crc);
    put(4, static_cast<uint32_t>(mBlock.size()));
    put(8, static_cast<uint32_t>(packed));
    // The && skips the data write when the header write already fell short.
    const bool written = mFile.Write(header.data(), 1, header.size()) == header.size() &&
                         mFile.Write(mPacked.data(), 1, packed) == packed;
    mFile.Flush();
    if (!written) {
        // Logged only on the first failure; later blocks are still attempted.
        if (!mFailed)
            Log::Get().Print("ArchiveWriter::Write_Block -> The file did not take a whole block\n");
        mFailed = true;
    }
    // Cleared even after a failed write, so the next bytes begin a fresh block.
    mBlock.clear();
}
