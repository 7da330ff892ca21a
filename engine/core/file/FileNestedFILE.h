#pragma once

#include "engine/core/file/File.h"

#include <cstdio>

// A read-only window {start, size} onto a larger file on disk: a pack entry
// read in place (streamed music), through its own stream so that it can be
// read on another thread than the pack.
class FileNestedFILE : public File
{
public:
    // Takes ownership of an open stream and moves it to the window start.
    FileNestedFILE(std::FILE* handle, int64_t start, int64_t size);
    ~FileNestedFILE() override;

    FileNestedFILE(const FileNestedFILE&) = delete;
    FileNestedFILE& operator=(const FileNestedFILE&) = delete;

    // Reads never go past the window end.
    size_t Read(void* buffer, size_t element_size, size_t count) override;
    char* Gets(char* buffer, int n) override;
    // Throws "FileNestedFILE::getc".
    int Getc() override;
    char16_t* Gets(char16_t* buffer, int n) override;
    // Positions are relative to the window. A target outside [0, size] is
    // refused (-1) and the position stays, so no read ever sees bytes
    // outside the window.
    int Seek(int64_t offset, int origin) override;
    int64_t Tell() override;
    bool Eof() override;
    // Write, Putc, Puts, Printf and Flush throw "FileNestedFILE::write" and so on.
    size_t Write(const void* buffer, size_t element_size, size_t count) override;
    int Putc(int character) override;
    void Puts(const std::u16string& text) override;
    void Puts(const std::string& text) override;
    __attribute__((format(printf, 2, 3))) void Printf(const char* format, ...) override;
    void Flush() override;
    // The window's bytes; null when they cannot be read.
    std::unique_ptr<FileMem> Load_To_Memory() override;
    int64_t Get_Size() override;

private:
    // Bytes left before the window end (0 when the stream cannot tell).
    int64_t Remaining();
    template <class Char>
    Char* Read_Line(Char* buffer, int n);

    std::FILE* mHandle;
    int64_t mStart;
    int64_t mSize;
};
