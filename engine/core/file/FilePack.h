#pragma once

#include "engine/core/file/File.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// How an entry's bytes are kept in the pack. The numbers are the file format.
enum PackMode : uint32_t
{
    PACK_COMPRESSED = 0, // zlib, checked against its CRC-32 when opened
    PACK_IN_MEMORY = 1,  // stored, loaded whole when opened
    PACK_STREAMED = 2,   // stored, read in place (music)
};

// A resource pack: one file holding many named entries. The directory is read
// once, when the pack is loaded; entries are opened by exact name.
//
// The file: a 4-byte length and the header text "RESOURCES PACK" (any case),
// then entry records up to the end: name length (at most 511), name, CRC-32,
// mode, unpacked size, stored size, and the stored bytes. Integers are
// unsigned 32-bit little-endian.
class FilePack
{
public:
    struct Entry
    {
        int64_t offset; // of the stored bytes in the pack file
        uint32_t crc;
        uint32_t mode;
        uint32_t unpacked_size;
        uint32_t stored_size;
    };

    static constexpr const char* kHeader = "RESOURCES PACK";
    static constexpr uint32_t kMaxStringLength = 511;
    // No resource is this large; a bigger claim is a damaged or hostile pack.
    static constexpr uint32_t kMaxUnpackedSize = 256u << 20;
    // zlib's deflate never shrinks data more than this.
    static constexpr uint64_t kMaxCompressionRatio = 1032;

    // Null when there is no file `name` in `directory`. Throws
    // Nimbo::Exception "The resource pack PATH cannot be read: REASON" when
    // the file is there but does not open, and "The resource pack PATH is
    // damaged (KIND): DETAIL" when its directory cannot be trusted; KIND is
    // "bad header", "truncated", "directory out of range" or "unreadable".
    static std::unique_ptr<FilePack> Load(const std::string& name, int directory);

    // Reads the directory from `file`; `path` is where streamed entries open
    // their own handle and what messages name. Throws like Load.
    FilePack(std::string name, std::string path, std::unique_ptr<File> file);

    // Null when there is no such entry. Throws Nimbo::Exception when the
    // entry cannot be opened: "FilePack crc32 fail -> ENTRY" (damaged
    // compressed data), "FilePack read fail -> ENTRY" (its bytes no longer
    // read from the pack), "FilePack cannot open a second handle to the file
    // -> ENTRY", "FilePack unknown compression mode to the file -> ENTRY";
    // each followed by " (in PATH)". Entries are read-only whatever `mode` asks.
    std::unique_ptr<File> Open(const std::string& entry_name, const char* mode);

    const std::string& Get_Name() const { return mName; }
    const std::unordered_map<std::string, Entry>& Get_Entries() const { return mEntries; }

private:
    void Read_Directory();
    // Each returns where the next record starts.
    int64_t Read_Header(int64_t file_size);
    int64_t Read_Entry(int64_t position, int64_t file_size);
    // Reads at the file's position, which is `position`; refuses the pack
    // when the bytes are not all there.
    void Read_Bytes(int64_t position, void* buffer, size_t size);
    [[noreturn]] void Refuse(const std::string& kind, const std::string& detail) const;
    std::string In_Pack() const;
    std::unique_ptr<File> Open_Compressed(const std::string& entry_name, const Entry& entry);
    std::unique_ptr<File> Open_In_Memory(const std::string& entry_name, const Entry& entry);
    std::unique_ptr<File> Open_Streamed(const std::string& entry_name, const Entry& entry);
    bool Read_At(int64_t offset, void* buffer, size_t size);

    std::string mName;
    std::string mPath;
    std::unique_ptr<File> mFile;
    // The pack's own stream is shared by every Open; streamed entries have
    // their own and may be read on the audio thread.
    std::mutex mFileMutex;
    std::unordered_map<std::string, Entry> mEntries;
};
