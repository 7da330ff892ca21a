#include "engine/core/file/FilePack.h"
#include "engine/core/Exception.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/FileNestedFILE.h"

#include <zlib.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

bool Read_Exactly(File& file, void* buffer, size_t size)
{
    return size == 0 || file.Read(buffer, 1, size) == size;
}

std::optional<uint32_t> Read_U32(File& file)
{
    uint8_t bytes[4];
    if (!Read_Exactly(file, bytes, sizeof bytes))
        return std::nullopt;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

enum class StringRead
{
    Absent,  // not even a byte of the length: the end of the directory
    Damaged, // cut short, or longer than any name may be
    Read,
};

StringRead Read_String(File& file, std::string& text)
{
    uint8_t length_bytes[4];
    size_t got = file.Read(length_bytes, 1, sizeof length_bytes);
    if (got == 0)
        return StringRead::Absent;
    if (got != sizeof length_bytes)
        return StringRead::Damaged;
    uint32_t length = length_bytes[0] | length_bytes[1] << 8 | length_bytes[2] << 16 |
                      static_cast<uint32_t>(length_bytes[3]) << 24;
    if (length > FilePack::kMaxStringLength)
        return StringRead::Damaged;
    text.resize(length);
    return Read_Exactly(file, text.data(), length) ? StringRead::Read : StringRead::Damaged;
}

bool Equals_Ignoring_Case(const std::string& a, const char* b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return i == a.size() && !b[i];
}

// Whether the entry's claims fit the pack: its bytes lie inside the file and
// opening it will not allocate more than its kind of data can hold.
bool Is_Plausible(const FilePack::Entry& entry, int64_t file_size)
{
    if (entry.offset + entry.stored_size > file_size || entry.unpacked_size > FilePack::kMaxUnpackedSize)
        return false;
    switch (entry.mode) {
    case PACK_COMPRESSED:
        return entry.unpacked_size <= uint64_t{entry.stored_size} * FilePack::kMaxCompressionRatio;
    case PACK_IN_MEMORY:
    case PACK_STREAMED:
        return entry.unpacked_size <= entry.stored_size;
    default:
        return true; // refused when opened, by name
    }
}

} // namespace

std::unique_ptr<FilePack> FilePack::Load(const std::string& name, int directory)
{
    std::unique_ptr<File> file = Open_File(name, "rb", directory);
    if (!file)
        return nullptr;
    return std::make_unique<FilePack>(name, Get_Path(name, directory), std::move(file));
}

FilePack::FilePack(std::string name, std::string path, std::unique_ptr<File> file)
    : mName(std::move(name)), mPath(std::move(path)), mFile(std::move(file))
{
    if (!Read_Directory())
        throw Nimbo::Exception("FilePack file not found -> " + mName);
}

bool FilePack::Read_Directory()
{
    const int64_t file_size = mFile->Get_Size();
    std::string text;
    if (file_size < 0 || mFile->Seek(0, 0) != 0 || Read_String(*mFile, text) != StringRead::Read ||
        !Equals_Ignoring_Case(text, kHeader))
        return false;
    // The position is counted here rather than asked of the file: a pack
    // held in memory cannot seek to its very end.
    int64_t position = 4 + static_cast<int64_t>(text.size());
    while (position < file_size) {
        StringRead name = Read_String(*mFile, text);
        if (name == StringRead::Absent)
            break;
        if (name == StringRead::Damaged)
            return false;
        // In file order.
        std::optional<uint32_t> crc = Read_U32(*mFile);
        std::optional<uint32_t> mode = Read_U32(*mFile);
        std::optional<uint32_t> unpacked = Read_U32(*mFile);
        std::optional<uint32_t> stored = Read_U32(*mFile);
        if (!crc || !mode || !unpacked || !stored)
            return false;
        Entry entry{position + 4 + static_cast<int64_t>(text.size()) + 16, *crc, *mode, *unpacked, *stored};
        if (!Is_Plausible(entry, file_size))
            return false;
        // A later entry of the same name replaces the earlier one.
        mEntries.insert_or_assign(text, entry);
        position = entry.offset + entry.stored_size;
        if (position < file_size && mFile->Seek(position, 0) != 0)
            return false;
    }
    return true;
}

std::unique_ptr<File> FilePack::Open(const std::string& entry_name, const char* /*mode*/)
{
    auto found = mEntries.find(entry_name);
    if (found == mEntries.end())
        return nullptr;
    const Entry& entry = found->second;
    switch (entry.mode) {
    case PACK_COMPRESSED:
        return Open_Compressed(entry_name, entry);
    case PACK_IN_MEMORY:
        return Open_In_Memory(entry_name, entry);
    case PACK_STREAMED:
        return Open_Streamed(entry_name, entry);
    default:
        throw Nimbo::Exception("FilePack unknown compression mode to the file -> " + entry_name);
    }
}

bool FilePack::Read_At(int64_t offset, void* buffer, size_t size)
{
    std::lock_guard lock(mFileMutex);
    return mFile->Seek(offset, 0) == 0 && Read_Exactly(*mFile, buffer, size);
}

std::unique_ptr<File> FilePack::Open_Compressed(const std::string& entry_name, const Entry& entry)
{
    std::vector<uint8_t> bytes(entry.unpacked_size);
    bool intact;
    {
        std::vector<uint8_t> compressed(entry.stored_size);
        if (!Read_At(entry.offset, compressed.data(), compressed.size()))
            throw Nimbo::Exception("FilePack file not found -> " + entry_name);
        uLongf length = bytes.size();
        intact = uncompress(bytes.data(), &length, compressed.data(), compressed.size()) == Z_OK &&
                 length == bytes.size() && crc32_z(0, bytes.data(), bytes.size()) == entry.crc;
    }
    if (!intact)
        throw Nimbo::Exception("FilePack crc32 fail -> " + entry_name);
    return std::make_unique<FileMem>(std::move(bytes));
}

std::unique_ptr<File> FilePack::Open_In_Memory(const std::string& entry_name, const Entry& entry)
{
    // Stored entries are taken as they are: their CRC is not checked.
    std::vector<uint8_t> bytes(entry.unpacked_size);
    if (!Read_At(entry.offset, bytes.data(), bytes.size()))
        throw Nimbo::Exception("FilePack file not found -> " + entry_name);
    return std::make_unique<FileMem>(std::move(bytes));
}

std::unique_ptr<File> FilePack::Open_Streamed(const std::string& entry_name, const Entry& entry)
{
    // Read-only whatever the caller asked: a pack entry is never written.
    std::FILE* handle = std::fopen(mPath.c_str(), "rb");
    if (!handle)
        throw Nimbo::Exception("FilePack cannot open a second handle to the file -> " + entry_name);
    return std::make_unique<FileNestedFILE>(handle, entry.offset, entry.unpacked_size);
}
