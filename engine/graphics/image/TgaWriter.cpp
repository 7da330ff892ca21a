/*
 * Writes an overlay as an uncompressed 32-bit TGA. It puts out a fixed 18-byte header with the
 * type, size and depth, then converts each row into one reused buffer and writes it, bottom row
 * first; the header's zero descriptor byte sets the origin at the bottom left, which matches that
 * order.
 */
#include "engine/graphics/image/TgaWriter.h"
#include "engine/core/file/File.h"
#include "engine/graphics/image/Overlay.h"

#include <array>
#include <cstdint>
#include <vector>

namespace TgaWriter {

bool Write(const Overlay& overlay, File& file)
{
    const unsigned width = overlay.Get_Width(), height = overlay.Get_Height();
    // The header holds each side in 16 bits, and only 3- and 4-byte source pixels are converted.
    if (width > 0xFFFF || height > 0xFFFF || (overlay.Get_Bpp() != 24 && overlay.Get_Bpp() != 32))
        return false;

    std::array<std::uint8_t, 18> header{};
    header[2] = 2; // uncompressed true colour
    // Sides are little-endian: a width of 800 (0x0320) gives bytes 0x20, 0x03.
    header[12] = static_cast<std::uint8_t>(width & 0xFF);
    header[13] = static_cast<std::uint8_t>(width >> 8);
    header[14] = static_cast<std::uint8_t>(height & 0xFF);
    header[15] = static_cast<std::uint8_t>(height >> 8);
    header[16] = 32;
    if (file.Write(header.data(), 1, header.size()) != header.size())
        return false;

    const bool has_alpha = overlay.Get_Bpp() == 32;
    const int step = overlay.Get_Bytes_Per_Pixel();
    std::vector<std::uint8_t> row(static_cast<size_t>(width) * 4);
    // Counts down from height - 1 to 0; testing before decrementing keeps the unsigned index from
    // wrapping.
    for (unsigned y = height; y-- > 0;) {
        const std::uint8_t* from = overlay.Get_Row(static_cast<int>(y));
        for (unsigned x = 0; x < width; ++x, from += step) {
            std::uint8_t* to = &row[4 * x];
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = has_alpha ? from[3] : 0;
        }
        if (file.Write(row.data(), 1, row.size()) != row.size())
            return false;
    }
    return true;
}

} // namespace TgaWriter
