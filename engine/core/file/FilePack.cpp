/*
 * Parses a pack's directory once, at construction, and then opens entries on request.
 * Read_Directory walks the file in order: Read_Header checks the length-prefixed header text, then
 * Read_Entry reads each record, vets it with Implausibility and records it in mEntries, returning
 * the offset past its stored bytes. Any problem throws through Refuse, so a FilePack that exists
 * has a complete directory. Open dispatches on the entry's mode: compressed and in-memory entries
 * are read through the shared stream under mFileMutex and returned as FileMem, streamed ones get a
 * FileNestedFILE on a new stream of the same path.
 */
#include "engine/core/file/FilePack.h"
#include "engine/core/Exception.h"
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/FileNestedFILE.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace {

uint32_t U32_Of(const uint8_t* bytes)
{
    // A uint8_t promotes to int, and a byte of 0x80 or more shifted left by 24 does not fit in
    // int, so the top byte is widened to uint32_t first.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool Read_Exactly(File& file, void* buffer, size_t size)
{
    return size == 0 || file.Read(buffer, 1, size) == size;
}

bool Equals_Ignoring_Case(const std::string& a, const char* b)
{
    // Only ASCII letters are folded; every other byte must match exactly.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    // Equal only when both strings end together, so a longer text or a prefix of the header fails.
    return i == a.size() && !b[i];
}

// An entry name as it may appear in a message: a damaged directory can hold
// any bytes, and control characters would garble the player's terminal.
std::string Printable(const std::string& name)
{
    std::string shown = "\"";
    for (unsigned char c : name)
        shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    return shown + "\"";
}

// What is wrong with a pack, in two parts: the kind ("truncated", "bad
// header", "directory out of range", "unreadable") and where and how.
struct Damage
{
    std::string kind;
    std::string detail;
};

// Why an entry's claims do not fit the pack, or nothing when they do: its
// bytes must lie inside the file and opening it must not allocate more than
// its kind of data can hold.
std::optional<Damage> Implausibility(const FilePack::Entry& entry, int64_t file_size)
{
    // entry.offset is where the stored bytes start, so left is what the file holds from there on.
    const int64_t left = file_size - entry.offset;
    if (entry.stored_size > left)
        return Damage{"truncated", "needs " + std::to_string(entry.stored_size) + " stored bytes, the file has " +
                                       std::to_string(left) + " left"};
    if (entry.unpacked_size > FilePack::kMaxUnpackedSize)
        return Damage{"directory out of range",
                      "claims " + std::to_string(entry.unpacked_size) + " bytes unpacked, more than any resource"};
    bool fits = true;
    switch (entry.mode) {
    case PACK_COMPRESSED:
        // The product is taken in 64 bits so a large stored_size cannot wrap: 100 stored bytes
        // allow at most 103200 unpacked.
        fits = entry.unpacked_size <= uint64_t{entry.stored_size} * FilePack::kMaxCompressionRatio;
        break;
    case PACK_IN_MEMORY:
    case PACK_STREAMED:
        // Stored bytes are copied as they are, so they must hold every unpacked byte; a streamed
        // window of unpacked_size then lies inside them.
        fits = entry.unpacked_size <= entry.stored_size;
        break;
    default:
        break; // refused when opened, by name
    }
    if (fits)
        return std::nullopt;
    return Damage{"directory out of range", "claims " + std::to_string(entry.unpacked_size) + " bytes unpacked from " +
                                                std::to_string(entry.stored_size) + " stored in mode " +
                                                std::to_string(entry.mode)};
}

} // namespace

std::unique_ptr<FilePack> FilePack::Load(const std::string& name, int directory)
{
    const std::string path = Get_Path(name, directory);
    std::error_code error;
    // A filesystem error sets error and makes exists false, so it is treated like a missing pack.
    if (!std::filesystem::exists(path, error))
        return nullptr;
    // A folder is reported by name here rather than through whatever opening or reading it would
    // give.
    if (std::filesystem::is_directory(path, error))
        throw Nimbo::Exception("The resource pack " + path + " cannot be read: it is a folder");
    std::FILE* handle = std::fopen(path.c_str(), "rb");
    if (!handle)
        throw Nimbo::Exception("The resource pack " + path + " cannot be read: " + std::strerror(errno));
    return std::make_unique<FilePack>(name, path, std::make_unique<FileFILE>(handle));
}

FilePack::FilePack(std::string name, std::string path, std::unique_ptr<File> file)
    : mName(std::move(name)), mPath(std::move(path)), mFile(std::move(file))
{
    Read_Directory();
}

void FilePack::Refuse(const std::string& kind, const std::string& detail) const
{
    throw Nimbo::Exception("The resource pack " + mPath + " is damaged (" + kind + "): " + detail);
}

void FilePack::Read_Bytes(int64_t position, void* buffer, size_t size)
{
    if (!Read_Exactly(*mFile, buffer, size))
        Refuse("unreadable", "reading stops at byte " + std::to_string(position));
}

void FilePack::Read_Directory()
{
    const int64_t file_size = mFile->Get_Size();
    // Get_Size is -1 for a stream that cannot seek; the rewind matters because Read_Bytes reads
    // from the current position.
    if (file_size < 0 || mFile->Seek(0, 0) != 0)
        Refuse("unreadable", "its size cannot be read");
    // The position is counted here rather than asked of the file: a pack
    // held in memory cannot seek to its very end.
    int64_t position = Read_Header(file_size);
    // Each record takes at least 20 bytes, so the loop ends, and it ends exactly at file_size
    // because Read_Entry never returns a position beyond it.
    while (position < file_size) {
        position = Read_Entry(position, file_size);
        // The stored bytes after each record are not read, so the stream is moved to the next
        // record; once the end is reached no seek is made.
        if (position < file_size && mFile->Seek(position, 0) != 0)
            Refuse("unreadable", "reading stops at byte " + std::to_string(position));
    }
}

int64_t FilePack::Read_Header(int64_t file_size)
{
    const std::string expected = kHeader;
    // With the 14-character header text, header_size is 18 and the first record starts at byte 18.
    const int64_t header_size = 4 + static_cast<int64_t>(expected.size());
    const std::string not_a_pack = "it does not begin with the text \"" + expected + "\"";
    if (file_size < header_size)
        Refuse("bad header", not_a_pack + ", it is only " + std::to_string(file_size) + " bytes long");
    uint8_t length[4];
    Read_Bytes(0, length, sizeof length);
    // The length prefix must be exactly 14, so any other count is refused before the text is read.
    if (U32_Of(length) != expected.size())
        Refuse("bad header", not_a_pack);
    std::string text(expected.size(), '\0');
    Read_Bytes(4, text.data(), text.size());
    if (!Equals_Ignoring_Case(text, kHeader))
        Refuse("bad header", not_a_pack);
    return header_size;
}

int64_t FilePack::Read_Entry(int64_t position, int64_t file_size)
{
    const std::string where = "the entry at byte " + std::to_string(position);
    const int64_t left = file_size - position;
    if (left < 4)
        Refuse("truncated", where + " is cut short after " + std::to_string(left) + " bytes");
    uint8_t length_bytes[4];
    Read_Bytes(position, length_bytes, sizeof length_bytes);
    const uint32_t name_length = U32_Of(length_bytes);
    // Checked before the name is allocated, so a damaged length cannot ask for a huge buffer.
    if (name_length > kMaxStringLength)
        Refuse("directory out of range", where + " has a name of " + std::to_string(name_length) +
                                             " bytes, more than " + std::to_string(kMaxStringLength));
    // Example: a 5-byte name at byte 18 makes a 25-byte record, so its stored bytes start at byte
    // 43.
    const int64_t record_size = 4 + int64_t{name_length} + 16;
    if (left < record_size)
        Refuse("truncated", where + " is cut short after " + std::to_string(left) + " of its " +
                                std::to_string(record_size) + " record bytes");

    std::string name(name_length, '\0');
    Read_Bytes(position + 4, name.data(), name.size());
    uint8_t fields[16]; // in file order: CRC-32, mode, unpacked size, stored size
    Read_Bytes(position + 4 + name_length, fields, sizeof fields);
    const Entry entry{position + record_size, U32_Of(fields), U32_Of(fields + 4), U32_Of(fields + 8),
                      U32_Of(fields + 12)};
    // Passing Implausibility guarantees offset + stored_size <= file_size, which keeps the
    // returned position inside the file.
    if (std::optional<Damage> damage = Implausibility(entry, file_size))
        Refuse(damage->kind, where + ", " + Printable(name) + ", " + damage->detail);
    // A later entry of the same name replaces the earlier one.
    mEntries.insert_or_assign(std::move(name), entry);
    return entry.offset + entry.stored_size;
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
        // Read_Entry accepts any mode value, so an unknown mode is refused only here, when the
        // entry is opened.
        throw Nimbo::Exception("FilePack unknown compression mode to the file -> " + entry_name + In_Pack());
    }
}

std::string FilePack::In_Pack() const
{
    return " (in " + mPath + ")";
}

bool FilePack::Read_At(int64_t offset, void* buffer, size_t size)
{
    std::lock_guard lock(mFileMutex);
    // Seek and read happen under one lock, so another Open cannot move the shared stream between
    // them.
    return mFile->Seek(offset, 0) == 0 && Read_Exactly(*mFile, buffer, size);
}

std::unique_ptr<File> FilePack::Open_Compressed(const std::string& entry_name, const Entry& entry)
{
    std::vector<uint8_t> bytes(entry.unpacked_size);
    bool intact;
    {
        // This copy lives only inside the braces, so it is freed before the FileMem is built and
        // only the unpacked bytes stay alive.
        std::vector<uint8_t> compressed(entry.stored_size);
        if (!Read_At(entry.offset, compressed.data(), compressed.size()))
            throw Nimbo::Exception("FilePack read fail -> " + entry_name + In_Pack());
        uLongf length = bytes.size();
        // uncompress sets length to what it produced; all three checks must hold, so a short
        // result fails even with Z_OK.
        intact = uncompress(bytes.data(), &length, compressed.data(), compressed.size()) == Z_OK &&
                 length == bytes.size() && crc32_z(0, bytes.data(), bytes.size()) == entry.crc;
    }
    if (!intact)
        throw Nimbo::Exception("FilePack crc32 fail -> " + entry_name + In_Pack());
    return std::make_unique<FileMem>(std::move(bytes));
}

std::unique_ptr<File> FilePack::Open_In_Memory(const std::string& entry_name, const Entry& entry)
{
    // Stored entries are taken as they are: their CRC is not checked.
    std::vector<uint8_t> bytes(entry.unpacked_size);
    if (!Read_At(entry.offset, bytes.data(), bytes.size()))
        throw Nimbo::Exception("FilePack read fail -> " + entry_name + In_Pack());
    return std::make_unique<FileMem>(std::move(bytes));
}

std::unique_ptr<File> FilePack::Open_Streamed(const std::string& entry_name, const Entry& entry)
{
    // Read-only whatever the caller asked: a pack entry is never written.
    std::FILE* handle = std::fopen(mPath.c_str(), "rb");
    if (!handle)
        throw Nimbo::Exception("FilePack cannot open a second handle to the file -> " + entry_name + In_Pack());
    // The window is unpacked_size long, which Implausibility keeps within stored_size; the new
    // stream lets this entry be read without taking mFileMutex.
    return std::make_unique<FileNestedFILE>(handle, entry.offset, entry.unpacked_size);
}
