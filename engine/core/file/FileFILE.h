#pragma once

#include "engine/core/file/File.h"

#include <cstdio>

// A file on disk, through the C library's buffered stream.
class FileFILE : public File
{
public:
    // Takes ownership of an open stream.
    explicit FileFILE(std::FILE* handle);
    ~FileFILE() override;

    FileFILE(const FileFILE&) = delete;
    FileFILE& operator=(const FileFILE&) = delete;

    size_t Read(void* buffer, size_t element_size, size_t count) override;
    char* Gets(char* buffer, int n) override;
    int Getc() override;
    // Widens each byte to one character, as the C library does in the "C" locale.
    char16_t* Gets(char16_t* buffer, int n) override;
    int Seek(int64_t offset, int origin) override;
    int64_t Tell() override;
    bool Eof() override;
    size_t Write(const void* buffer, size_t element_size, size_t count) override;
    int Putc(int character) override;
    void Flush() override;
    // Null when the file cannot be read whole.
    std::unique_ptr<FileMem> Load_To_Memory() override;
    // -1 when the stream cannot seek.
    int64_t Get_Size() override;

    // Whether any write (or read) so far failed; the stream remembers.
    bool Has_Error() const;
    // The system's reason for the first failed write, 0 when none failed.
    int Get_Write_Error_Number() const { return mWriteErrorNumber; }
    // Flushes and forces the data to the disk.
    bool Sync();
    // Closes now and reports the errors only closing reveals (late write
    // failures). Later operations find no stream and fail.
    bool Close();

private:
    std::FILE* mHandle;
    int mWriteErrorNumber = 0;
};
