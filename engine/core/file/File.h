#pragma once

#include "engine/platform/os/DirectoryID.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class FileMem;

// Every file the engine touches: a file on disk, an entry read in place from
// a resource pack, or a file held in memory. Operations follow the C
// library's stream semantics; sizes are element size and element count.
class File
{
public:
    virtual ~File() = default;

    // Returns the number of whole elements read.
    virtual size_t Read(void* buffer, size_t element_size, size_t count) = 0;
    // One line of at most n - 1 characters, line end kept; null at the end.
    virtual char* Gets(char* buffer, int n) = 0;
    // One byte, or EOF (-1).
    virtual int Getc() = 0;
    virtual char16_t* Gets(char16_t* buffer, int n) = 0;
    // origin: 0 from the start, 1 from the current position, 2 from the end.
    // Returns 0 on success.
    virtual int Seek(int64_t offset, int origin) = 0;
    virtual int64_t Tell() = 0;
    virtual bool Eof() = 0;
    // Returns the number of whole elements written.
    virtual size_t Write(const void* buffer, size_t element_size, size_t count) = 0;
    virtual int Putc(int character) = 0;
    // Writes the UTF-16 code units raw (2 bytes each), no terminator.
    virtual void Puts(const std::u16string& text);
    // Writes the bytes, no terminator.
    virtual void Puts(const std::string& text);
    // printf-style text, at most 1023 bytes.
    virtual void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void Flush() = 0;
    // The whole content as a new memory file; the position is kept. Null
    // where the file kind cannot do it.
    virtual std::unique_ptr<FileMem> Load_To_Memory() = 0;
    virtual int64_t Get_Size() = 0;
};

// The folder prefix of `directory` (see DirectoryID.h).
std::string Get_Directory(int directory);
// Prefix followed by name.
std::string Get_Path(const std::string& name, int directory);

// Opens `name` in the C-library `mode` ("rb", "wb", "at" ...). A loose file
// on disk always wins; resources not on disk are looked up in the packs.
// Null when there is no such file.
std::unique_ptr<File> Open_File(const std::string& name, const char* mode, int directory);
