/*
 * Maps a file name's extension to an image format, then loads through the matching codec or
 * encodes a view into a file. Load, Save and Write all pick the format through Format_Of. Save
 * wraps Write: it opens the file, encodes, and deletes the file again when encoding fails. Load
 * opens the file before checking the format.
 */
#include "engine/graphics/image/ImageFile.h"
#include "engine/core/Exception.h"
#include "engine/core/file/File.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/JpegCodec.h"
#include "engine/graphics/image/PngCodec.h"
#include "engine/graphics/image/TgaWriter.h"

#include <algorithm>
#include <cstdio>

namespace ImageFile {

Format Format_Of(const std::string& filename)
{
    // The text after the last dot is compared case-sensitively, so "shot.PNG", "a.tar" and a name
    // with no dot all give Unknown.
    const size_t dot = filename.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : filename.substr(dot + 1);
    if (extension == "png")
        return Format::Png;
    if (extension == "jpg")
        return Format::Jpeg;
    if (extension == "tga")
        return Format::Tga;
    return Format::Unknown;
}

bool Load(const std::string& filename, int directory, Image& image)
{
    // Because the file is opened before the format is checked, an unopenable "x.bmp" returns false
    // rather than raising.
    std::unique_ptr<File> file = Open_File(filename, "rb", directory);
    if (!file)
        return false;
    // Tga is a known Format but has no reader, so a ".tga" name also reaches the
    // unrecognized-format exception.
    switch (Format_Of(filename)) {
    case Format::Png:
        image = PngCodec::Read(*file);
        return true;
    case Format::Jpeg:
        image = JpegCodec::Read(*file, filename);
        return true;
    default:
        throw Nimbo::Exception("Unrecognized file format: " + filename);
    }
}

bool Write(const Overlay& overlay, File& file, Format format, int quality, const std::string& title)
{
    // A 16-bit view is refused here, before any codec runs.
    if (overlay.Get_Bpp() != 24 && overlay.Get_Bpp() != 32)
        return false;
    switch (format) {
    case Format::Tga:
        return TgaWriter::Write(overlay, file);
    case Format::Png:
        return PngCodec::Write(overlay, file, title);
    case Format::Jpeg:
        return JpegCodec::Write(overlay, file, std::clamp(quality, 0, 100));
    default:
        return false;
    }
}

bool Save(const Overlay& overlay, const std::string& filename, int directory, int quality)
{
    const Format format = Format_Of(filename);
    // An unknown extension returns before opening, so no empty file is created.
    if (format == Format::Unknown)
        return false;
    std::unique_ptr<File> file = Open_File(filename, "wb", directory);
    if (!file)
        return false;
    bool written = Write(overlay, *file, format, quality, filename);
    file->Flush();
    // The File object is flushed and destroyed before its path is removed.
    file.reset();
    if (!written)
        std::remove(Get_Path(filename, directory).c_str());
    return written;
}

} // namespace ImageFile
