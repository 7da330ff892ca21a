#pragma once

#include "engine/core/file/File.h"

#include <cstdint>
#include <vector>

// A write-only file that keeps what is written to it in memory: for encoding
// something (an image, an archive) without touching the disk. Reading gives
// nothing; Load_To_Memory hands the written bytes over as a readable file.
class MemoryOutputFile : public File
{
public:
    size_t Read(void*, size_t, size_t) override { return 0; }
    char* Gets(char*, int) override { return nullptr; }
    int Getc() override { return -1; }
    char16_t* Gets(char16_t*, int) override { return nullptr; }
    int Seek(int64_t, int) override { return -1; }
    int64_t Tell() override { return static_cast<int64_t>(mBytes.size()); }
    bool Eof() override { return true; }
    size_t Write(const void* buffer, size_t element_size, size_t count) override;
    int Putc(int character) override;
    void Flush() override {}
    std::unique_ptr<FileMem> Load_To_Memory() override;
    int64_t Get_Size() override { return static_cast<int64_t>(mBytes.size()); }

    const std::vector<uint8_t>& Get_Bytes() const { return mBytes; }

private:
    std::vector<uint8_t> mBytes;
};
