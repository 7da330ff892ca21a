/*
 * Wraps a C stdio stream as a File, passing each call to the matching stdio or POSIX function.
 * Each stream call is guarded by a handle check, so after Close reads give 0 or null, Eof and
 * Has_Error report true, and writes fail. Write and Putc keep the errno of the first failed write.
 * Get_Size and Load_To_Memory seek away and then restore the position.
 */
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/FileMem.h"
#include "engine/platform/os/Os.h"

#include <cerrno>
#include <vector>

namespace {

int To_Whence(int origin)
{
    switch (origin) {
    case 0:
        return SEEK_SET;
    case 1:
        return SEEK_CUR;
    case 2:
        return SEEK_END;
    default:
        // An unknown origin makes Seek fail with -1 before reaching fseeko.
        return -1;
    }
}

} // namespace

FileFILE::FileFILE(std::FILE* handle) : mHandle(handle) {}

FileFILE::~FileFILE()
{
    if (mHandle)
        std::fclose(mHandle);
}

size_t FileFILE::Read(void* buffer, size_t element_size, size_t count)
{
    return mHandle ? std::fread(buffer, element_size, count, mHandle) : 0;
}

char* FileFILE::Gets(char* buffer, int n)
{
    return mHandle && n > 0 ? std::fgets(buffer, n, mHandle) : nullptr;
}

int FileFILE::Getc()
{
    return mHandle ? std::fgetc(mHandle) : EOF;
}

char16_t* FileFILE::Gets(char16_t* buffer, int n)
{
    if (!mHandle || n <= 0)
        return nullptr;
    int length = 0;
    while (length < n - 1) {
        int byte = std::fgetc(mHandle);
        if (byte == EOF)
            break;
        // Each byte is widened to one code unit without decoding, so multi-byte text arrives unit
        // per byte.
        buffer[length++] = static_cast<char16_t>(byte);
        if (byte == '\n')
            break;
    }
    // Nothing read means end of file, except when n is 1: that buffer only holds the terminator,
    // so an empty string comes back.
    if (length == 0 && n > 1)
        return nullptr;
    buffer[length] = u'\0';
    return buffer;
}

int FileFILE::Seek(int64_t offset, int origin)
{
    int whence = To_Whence(origin);
    if (!mHandle || whence < 0)
        return -1;
    return fseeko(mHandle, static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

int64_t FileFILE::Tell()
{
    return mHandle ? static_cast<int64_t>(ftello(mHandle)) : -1;
}

bool FileFILE::Eof()
{
    return !mHandle || std::feof(mHandle) != 0;
}

size_t FileFILE::Write(const void* buffer, size_t element_size, size_t count)
{
    const size_t written = mHandle ? std::fwrite(buffer, element_size, count, mHandle) : 0;
    if (written < count && mWriteErrorNumber == 0)
        mWriteErrorNumber = errno;
    return written;
}

int FileFILE::Putc(int character)
{
    const int put = mHandle ? std::fputc(character, mHandle) : EOF;
    if (put == EOF && mWriteErrorNumber == 0)
        mWriteErrorNumber = errno;
    return put;
}

void FileFILE::Flush()
{
    if (mHandle)
        std::fflush(mHandle);
}

std::unique_ptr<FileMem> FileFILE::Load_To_Memory()
{
    int64_t position = Tell();
    int64_t size = Get_Size();
    if (position < 0 || size < 0 || Seek(0, 0) != 0)
        return nullptr;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    size_t read = Read(bytes.data(), 1, bytes.size());
    // The position is restored before the read is checked, so a short read also leaves the file
    // where it was.
    Seek(position, 0);
    if (read != bytes.size())
        return nullptr;
    return std::make_unique<FileMem>(std::move(bytes));
}

int64_t FileFILE::Get_Size()
{
    int64_t position = Tell();
    if (position < 0 || Seek(0, 2) != 0)
        return -1;
    int64_t size = Tell();
    Seek(position, 0);
    return size;
}

bool FileFILE::Has_Error() const
{
    return !mHandle || std::ferror(mHandle) != 0;
}

bool FileFILE::Sync()
{
    return mHandle && Platform::Sync_File(mHandle);
}

bool FileFILE::Close()
{
    if (!mHandle)
        return false;
    bool closed = std::fclose(mHandle) == 0;
    // Cleared whatever fclose returned, since the stream cannot be used after fclose, and this
    // keeps the destructor from closing it again.
    mHandle = nullptr;
    return closed;
}
