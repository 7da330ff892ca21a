#pragma once

#include <string>

class File;
class Image;
class Overlay;

// Image files: the extension picks the format, the engine's files carry the
// bytes (so images load from packs like any resource).
namespace ImageFile {

enum class Format
{
    Unknown,
    Png,
    Jpeg,
    Tga,
};

// By the text after the last dot, compared exactly: "png", "jpg", "tga".
Format Format_Of(const std::string& filename);

// False when the file does not open. Raises "Unrecognized file format: NAME"
// for an extension other than "png" or "jpg", and the decoder's error for a
// damaged file; `image` changes only on success.
[[nodiscard]] bool Load(const std::string& filename, int directory, Image& image);

// Writes `overlay` as filename's format (quality clamped to 0..100, used by
// JPEG). False for an unknown extension or any failure; a file left half
// written by a failure is removed.
[[nodiscard]] bool Save(const Overlay& overlay, const std::string& filename, int directory, int quality);

// The encoding alone, into an open file, for callers that manage the file
// themselves (a screenshot written through SafeFileWriter). `title` goes
// into the PNG's "Title" text.
bool Write(const Overlay& overlay, File& file, Format format, int quality, const std::string& title);

} // namespace ImageFile
