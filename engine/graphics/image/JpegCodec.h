#pragma once

#include <string>

class File;
class Image;
class Overlay;

// JPEG through libjpeg, reading and writing through the engine's files.
namespace JpegCodec {

// Limits on what a file may ask of the decoder: the side of the picture,
// the decoder's own working memory, and the number of progressive scans
// (each one is a full pass over the picture).
inline constexpr unsigned MAX_SIDE = 8192;
inline constexpr long MAX_DECODER_MEMORY = 256l << 20;
inline constexpr int MAX_SCANS = 256;

// Decodes to a 24-bit RGB image, reading 4096 bytes at a time. A file that
// ends early is closed with an end-of-image marker, so a truncated picture
// keeps what arrived; that, and any other damage the decoder gets past, is
// logged ("JPG file NAME is damaged, ..."). Raises "Error while loading JPG
// file NAME: REASON" for anything the decoder cannot read, a CMYK picture,
// or what the limits refuse. `name` is only for the messages.
Image Read(File& file, const std::string& name);

// Baseline JPEG at `quality` (0..100) from the red, green and blue bytes.
// False on any failure.
bool Write(const Overlay& overlay, File& file, int quality);

} // namespace JpegCodec
