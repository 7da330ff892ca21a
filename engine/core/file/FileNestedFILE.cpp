/*
 * Reads one stretch of a larger file through a stream it owns. The constructor moves the stream to
 * mStart, Tell reports ftello minus mStart, and every read asks Remaining how many bytes lie
 * before mStart + mSize, so nothing past the window is returned. Seek accepts only targets inside
 * the window. The writing methods throw.
 */
#include "engine/core/file/FileNestedFILE.h"
#include "engine/core/Exception.h"
#include "engine/core/file/FileMem.h"

#include <algorithm>
#include <vector>

FileNestedFILE::FileNestedFILE(std::FILE* handle, int64_t start, int64_t size)
    : mHandle(handle), mStart(start), mSize(size)
{
    fseeko(mHandle, static_cast<off_t>(mStart), SEEK_SET);
}

FileNestedFILE::~FileNestedFILE()
{
    std::fclose(mHandle);
}

int64_t FileNestedFILE::Remaining()
{
    // A failed Tell gives -1 here, which counts as nothing left.
    int64_t position = Tell();
    return position < 0 || position > mSize ? 0 : mSize - position;
}

size_t FileNestedFILE::Read(void* buffer, size_t element_size, size_t count)
{
    if (element_size == 0)
        return 0;
    // Example: a window of 100 bytes at position 96, Read(buffer, 8, 2): 4 bytes remain, available
    // is 0, and fread reads nothing.
    size_t available = static_cast<size_t>(Remaining()) / element_size;
    return std::fread(buffer, element_size, std::min(count, available), mHandle);
}

template <class Char>
Char* FileNestedFILE::Read_Line(Char* buffer, int n)
{
    if (n <= 0)
        return nullptr;
    int64_t remaining = Remaining();
    if (remaining == 0)
        return nullptr;
    int length = 0;
    // Counting remaining down stops a line at the window end even when the underlying file goes
    // on.
    while (length < n - 1 && remaining-- > 0) {
        int byte = std::fgetc(mHandle);
        if (byte == EOF)
            break;
        buffer[length++] = static_cast<Char>(byte);
        if (byte == '\n')
            break;
    }
    // Reaching EOF before any character leaves nothing to return; with n == 1 there is room only
    // for the terminator, so an empty string is returned instead.
    if (length == 0 && n > 1)
        return nullptr;
    buffer[length] = 0;
    return buffer;
}

char* FileNestedFILE::Gets(char* buffer, int n)
{
    return Read_Line(buffer, n);
}

char16_t* FileNestedFILE::Gets(char16_t* buffer, int n)
{
    return Read_Line(buffer, n);
}

int FileNestedFILE::Seek(int64_t offset, int origin)
{
    int64_t base;
    switch (origin) {
    case 0:
        base = 0;
        break;
    case 1:
        base = Tell();
        break;
    case 2:
        base = mSize;
        break;
    default:
        return -1;
    }
    int64_t target;
    // base is -1 when Tell failed. The bound is inclusive, so Seek(0, 2) reaches the window end,
    // where Eof is true.
    if (base < 0 || __builtin_add_overflow(base, offset, &target) || target < 0 || target > mSize)
        return -1;
    return fseeko(mHandle, static_cast<off_t>(mStart + target), SEEK_SET) == 0 ? 0 : -1;
}

int64_t FileNestedFILE::Tell()
{
    int64_t position = static_cast<int64_t>(ftello(mHandle));
    return position < 0 ? -1 : position - mStart;
}

bool FileNestedFILE::Eof()
{
    return Tell() == mSize;
}

int FileNestedFILE::Getc()
{
    throw Nimbo::Exception("FileNestedFILE::getc");
}

size_t FileNestedFILE::Write(const void*, size_t, size_t)
{
    throw Nimbo::Exception("FileNestedFILE::write");
}

int FileNestedFILE::Putc(int)
{
    throw Nimbo::Exception("FileNestedFILE::putc");
}

void FileNestedFILE::Puts(const std::u16string&)
{
    throw Nimbo::Exception("FileNestedFILE::puts");
}

void FileNestedFILE::Puts(const std::string&)
{
    throw Nimbo::Exception("FileNestedFILE::puts");
}

void FileNestedFILE::Printf(const char*, ...)
{
    throw Nimbo::Exception("FileNestedFILE::printf");
}

void FileNestedFILE::Flush()
{
    throw Nimbo::Exception("FileNestedFILE::flush");
}

std::unique_ptr<FileMem> FileNestedFILE::Load_To_Memory()
{
    int64_t position = Tell();
    // The position is saved so that the caller's reading goes on where it was after the whole
    // window is copied.
    if (position < 0 || Seek(0, 0) != 0)
        return nullptr;
    std::vector<uint8_t> bytes(static_cast<size_t>(mSize));
    size_t read = Read(bytes.data(), 1, bytes.size());
    Seek(position, 0);
    if (read != bytes.size())
        return nullptr;
    return std::make_unique<FileMem>(std::move(bytes));
}

int64_t FileNestedFILE::Get_Size()
{
    return mSize;
}
