#pragma once

#include "engine/core/file/File.h"

#include <vector>

// A read-only file held in memory: a resource loaded from a pack, or a file
// loaded whole.
class FileMem : public File
{
public:
    explicit FileMem(std::vector<uint8_t> bytes);

    size_t Read(void* buffer, size_t element_size, size_t count) override;
    // Stops after n - 1 bytes, after a line feed (kept) or at a zero byte
    // (consumed, not copied). Null only at the end of the data.
    char* Gets(char* buffer, int n) override;
    // Throws "FileMem::getc".
    int Getc() override;
    // Like the narrow Gets, widening each byte to one character.
    char16_t* Gets(char16_t* buffer, int n) override;
    // From the end lands on size - offset - 1, one byte before where the C
    // library would; every result is clamped to [0, size - 1]. Code that
    // wants the whole content uses Get_Size and Read from the start instead.
    int Seek(int64_t offset, int origin) override;
    int64_t Tell() override;
    bool Eof() override;
    // Write, Putc, Puts, Printf and Flush throw "FileMem::write" and so on.
    size_t Write(const void* buffer, size_t element_size, size_t count) override;
    int Putc(int character) override;
    void Puts(const std::u16string& text) override;
    void Puts(const std::string& text) override;
    __attribute__((format(printf, 2, 3))) void Printf(const char* format, ...) override;
    void Flush() override;
    // Null: the file is in memory already.
    std::unique_ptr<FileMem> Load_To_Memory() override;
    int64_t Get_Size() override;

private:
    template <class Char>
    Char* Read_Line(Char* buffer, int n);

    std::vector<uint8_t> mBytes;
    int64_t mPosition = 0;
};
