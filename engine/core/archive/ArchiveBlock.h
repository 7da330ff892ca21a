#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

// The archive's stream is a sequence of blocks, each:
//   crc         uint32  CRC-32 (zlib's) of the uncompressed bytes
//   raw size    uint32  uncompressed bytes, 1 to Raw_Capacity
//   packed size uint32  compressed bytes that follow
//   data        zlib stream (level 1) of the raw bytes
// Values run on across block boundaries: the logical stream is the
// concatenation of the raw bytes. Every number is little-endian.
namespace ArchiveBlock {

inline constexpr size_t Raw_Capacity = 32768;
inline constexpr size_t Header_Size = 12;
inline constexpr int Compression_Level = 1;

// Floats and doubles are stored as their IEEE bit patterns.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

// zlib's bound for compressing a full block: no block written by the
// archive packs larger.
size_t Packed_Capacity();

template <size_t Size>
using Bits = std::conditional_t<Size == 1, uint8_t,
             std::conditional_t<Size == 2, uint16_t,
             std::conditional_t<Size == 4, uint32_t, uint64_t>>>;

template <class T>
std::array<uint8_t, sizeof(T)> To_Little_Endian(T value)
{
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 8);
    auto bits = std::bit_cast<Bits<sizeof(T)>>(value);
    std::array<uint8_t, sizeof(T)> bytes;
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(bits & 0xFF);
        bits = static_cast<Bits<sizeof(T)>>(bits >> 8);
    }
    return bytes;
}

template <class T>
T From_Little_Endian(const uint8_t* bytes)
{
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 8);
    Bits<sizeof(T)> bits = 0;
    for (size_t i = sizeof(T); i-- > 0;)
        bits = static_cast<Bits<sizeof(T)>>((bits << 8) | bytes[i]);
    return std::bit_cast<T>(bits);
}

} // namespace ArchiveBlock
