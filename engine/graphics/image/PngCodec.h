#pragma once

#include <string>

class File;
class Image;
class Overlay;

// PNG through libpng, reading and writing through the engine's files.
namespace PngCodec {

// Largest side and chunk accepted when reading: a damaged header asks for
// an error, not for gigabytes.
inline constexpr unsigned MAX_SIDE = 8192;
inline constexpr unsigned long MAX_CHUNK_BYTES = 64ul << 20;

// Decodes the whole file from its current position. RGBA and grey-alpha
// files, and any file with a transparency chunk, give 32 bits, all others 24:
// palettes and grey expand to RGB, 16-bit channels are stripped to 8.
// Raises "PNG corrupted" for a missing signature or any decoding error.
Image Read(File& file);

// 8 bits per channel, RGB or RGBA as the overlay's depth, not interlaced,
// with the uncompressed texts "Title" (`title`), "Author" and "Description".
// False on any failure.
bool Write(const Overlay& overlay, File& file, const std::string& title);

} // namespace PngCodec
