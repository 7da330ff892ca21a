/*
 * Serves reads from a byte vector it owns, with mPosition as the only cursor. Read and Gets copy
 * from mPosition onward and advance it, Seek moves it through Saturated_Add and a clamp, and Eof
 * compares it with the size. Every writing method throws, and Load_To_Memory has nothing to add.
 */
#include "engine/core/file/FileMem.h"
#include "engine/core/Exception.h"

#include <algorithm>
#include <cstring>

namespace {

// base + offset, saturated instead of overflowing.
int64_t Saturated_Add(int64_t base, int64_t offset)
{
    // Overflow needs base and offset of the same sign, so the sign of offset tells which bound was
    // passed: Saturated_Add(INT64_MAX - 1, 5) gives INT64_MAX.
    int64_t sum;
    if (__builtin_add_overflow(base, offset, &sum))
        return offset > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

} // namespace

FileMem::FileMem(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

size_t FileMem::Read(void* buffer, size_t element_size, size_t count)
{
    // The Eof test also keeps the subtraction below from wrapping around once reads have brought
    // mPosition to the size.
    if (element_size == 0 || Eof())
        return 0;
    // Only whole elements are copied: with 10 bytes left and element_size 4, available is 2, 8
    // bytes are read and 2 stay for the next call.
    size_t available = (mBytes.size() - static_cast<size_t>(mPosition)) / element_size;
    size_t elements = std::min(count, available);
    if (elements == 0)
        return 0;
    std::memcpy(buffer, mBytes.data() + mPosition, elements * element_size);
    mPosition += static_cast<int64_t>(elements * element_size);
    return elements;
}

template <class Char>
Char* FileMem::Read_Line(Char* buffer, int n)
{
    if (n <= 0 || Eof())
        return nullptr;
    int length = 0;
    while (length < n - 1 && !Eof()) {
        // The increment comes before the zero test, so the zero byte is consumed as well.
        uint8_t byte = mBytes[static_cast<size_t>(mPosition++)];
        if (byte == 0)
            break;
        buffer[length++] = static_cast<Char>(byte);
        if (byte == '\n')
            break;
    }
    buffer[length] = 0;
    return buffer;
}

char* FileMem::Gets(char* buffer, int n)
{
    return Read_Line(buffer, n);
}

char16_t* FileMem::Gets(char16_t* buffer, int n)
{
    return Read_Line(buffer, n);
}

int FileMem::Seek(int64_t offset, int origin)
{
    const int64_t size = static_cast<int64_t>(mBytes.size());
    int64_t target;
    switch (origin) {
    case 0:
        target = offset;
        break;
    case 1:
        target = Saturated_Add(mPosition, offset);
        break;
    case 2:
        // Negating INT64_MIN overflows, so it becomes INT64_MAX, which still saturates. With 10
        // bytes, Seek(3, 2) gives 9 - 3 = 6.
        target = Saturated_Add(size - 1, offset == INT64_MIN ? INT64_MAX : -offset);
        break;
    default:
        return -1;
    }
    // Empty data clamps to [0, 0], where Eof is already true.
    mPosition = std::clamp<int64_t>(target, 0, std::max<int64_t>(size - 1, 0));
    return 0;
}

int64_t FileMem::Tell()
{
    return mPosition;
}

bool FileMem::Eof()
{
    return mPosition >= static_cast<int64_t>(mBytes.size());
}

int FileMem::Getc()
{
    throw Nimbo::Exception("FileMem::getc");
}

size_t FileMem::Write(const void*, size_t, size_t)
{
    throw Nimbo::Exception("FileMem::write");
}

int FileMem::Putc(int)
{
    throw Nimbo::Exception("FileMem::putc");
}

void FileMem::Puts(const std::u16string&)
{
    throw Nimbo::Exception("FileMem::puts");
}

void FileMem::Puts(const std::string&)
{
    throw Nimbo::Exception("FileMem::puts");
}

void FileMem::Printf(const char*, ...)
{
    throw Nimbo::Exception("FileMem::printf");
}

void FileMem::Flush()
{
    throw Nimbo::Exception("FileMem::flush");
}

std::unique_ptr<FileMem> FileMem::Load_To_Memory()
{
    return nullptr;
}

int64_t FileMem::Get_Size()
{
    return static_cast<int64_t>(mBytes.size());
}
