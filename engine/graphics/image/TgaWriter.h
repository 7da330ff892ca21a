#pragma once

class File;
class Overlay;

// Uncompressed true-colour TGA: an 18-byte header, then the rows from the
// bottom up, four bytes per pixel in the order blue, green, red, alpha
// (alpha 0 for a 24-bit overlay).
namespace TgaWriter {

// False when a write fails or the overlay is larger than the format's
// 65535 x 65535.
bool Write(const Overlay& overlay, File& file);

} // namespace TgaWriter
