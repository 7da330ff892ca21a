#include "engine/graphics/image/PngCodec.h"
#include "engine/core/Exception.h"
#include "engine/core/file/File.h"
#include "engine/graphics/image/Image.h"

#include <png.h>

#include <csetjmp>
#include <exception>

// libpng reports errors by calling back; the callbacks jump back to the
// setjmp in Decode or Encode, which hold nothing that needs destroying, so
// the jump skips no destructor. Everything with a destructor lives one frame
// further out.

namespace {

[[noreturn]] void On_Error(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Warnings (a bad ancillary chunk, an odd colour profile) change nothing we
// keep.
void On_Warning(png_structp, png_const_charp) {}

// The file behind libpng. An exception out of the file itself must not cross
// libpng's C frames: it is kept here and raised again once libpng is done.
struct Stream
{
    File* file;
    std::exception_ptr failure;
};

void Read_Bytes(png_structp png, png_bytep data, size_t length)
{
    Stream* stream = static_cast<Stream*>(png_get_io_ptr(png));
    bool complete = false;
    try {
        complete = stream->file->Read(data, 1, length) == length;
    } catch (...) {
        stream->failure = std::current_exception();
    }
    if (!complete)
        png_error(png, "Read Error");
}

void Write_Bytes(png_structp png, png_bytep data, size_t length)
{
    Stream* stream = static_cast<Stream*>(png_get_io_ptr(png));
    bool complete = false;
    try {
        complete = stream->file->Write(data, 1, length) == length;
    } catch (...) {
        stream->failure = std::current_exception();
    }
    if (!complete)
        png_error(png, "Write Error");
}

void Flush_Bytes(png_structp png)
{
    Stream* stream = static_cast<Stream*>(png_get_io_ptr(png));
    try {
        stream->file->Flush();
    } catch (...) {
        stream->failure = std::current_exception();
    }
}

class ReadStructs
{
public:
    ReadStructs()
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, On_Error, On_Warning);
        if (png)
            info = png_create_info_struct(png);
    }
    ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
    ReadStructs(const ReadStructs&) = delete;
    ReadStructs& operator=(const ReadStructs&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

class WriteStructs
{
public:
    WriteStructs()
    {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, On_Error, On_Warning);
        if (png)
            info = png_create_info_struct(png);
    }
    ~WriteStructs() { png_destroy_write_struct(&png, &info); }
    WriteStructs(const WriteStructs&) = delete;
    WriteStructs& operator=(const WriteStructs&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

// False when libpng reported an error.
bool Decode(png_structp png, png_infop info, Image& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_set_sig_bytes(png, 8);
    png_set_user_limits(png, PngCodec::MAX_SIDE, PngCodec::MAX_SIDE);
    png_set_chunk_malloc_max(png, PngCodec::MAX_CHUNK_BYTES);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int color_type = png_get_color_type(png, info);
    const int bit_depth = png_get_bit_depth(png, info);
    // Palettes to RGB, small grey to 8 bits, a transparency chunk to alpha:
    // a palette file with transparency becomes a 32-bit image.
    if (color_type == PNG_COLOR_TYPE_PALETTE || bit_depth < 8 || png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_expand(png);
    if (bit_depth == 16)
        png_set_strip_16(png);
    if ((color_type & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    // The rows go straight into the image, so their layout must be exactly
    // the image's.
    const int channels = png_get_channels(png, info);
    if ((channels != 3 && channels != 4) || png_get_bit_depth(png, info) != 8 ||
        png_get_rowbytes(png, info) != static_cast<size_t>(width) * static_cast<size_t>(channels))
        png_error(png, "unexpected row layout");

    image.Init(width, height, static_cast<unsigned>(channels) * 8);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, image.Get_Row(static_cast<int>(y)), nullptr);
    png_read_end(png, nullptr);
    return true;
}

// False when libpng reported an error.
bool Encode(png_structp png, png_infop info, const Overlay& overlay, png_text* texts, int text_count)
{
    if (setjmp(png_jmpbuf(png)))
        return false;

    const int color_type = overlay.Get_Bpp() == 32 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, overlay.Get_Width(), overlay.Get_Height(), 8, color_type, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_text(png, info, texts, text_count);
    png_write_info(png, info);
    for (unsigned y = 0; y < overlay.Get_Height(); ++y)
        png_write_row(png, overlay.Get_Row(static_cast<int>(y)));
    png_write_end(png, nullptr);
    return true;
}

} // namespace

namespace PngCodec {

Image Read(File& file)
{
    png_byte signature[8];
    if (file.Read(signature, 1, sizeof signature) != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0)
        throw Nimbo::Exception("PNG corrupted");

    ReadStructs structs;
    if (!structs.info)
        throw Nimbo::Exception("PNG corrupted");
    Stream stream{&file, nullptr};
    png_set_read_fn(structs.png, &stream, Read_Bytes);

    Image image;
    const bool decoded = Decode(structs.png, structs.info, image);
    if (stream.failure)
        std::rethrow_exception(stream.failure);
    if (!decoded)
        throw Nimbo::Exception("PNG corrupted");
    return image;
}

bool Write(const Overlay& overlay, File& file, const std::string& title)
{
    if (overlay.Get_Bpp() != 24 && overlay.Get_Bpp() != 32)
        return false;
    WriteStructs structs;
    if (!structs.info)
        return false;
    Stream stream{&file, nullptr};
    png_set_write_fn(structs.png, &stream, Write_Bytes, Flush_Bytes);

    // libpng takes the texts as mutable C strings.
    std::string keys[] = {"Title", "Author", "Description"};
    std::string values[] = {title, "Nimbo", "This image file was generated by the Nimbo"};
    png_text texts[3] = {};
    for (int i = 0; i < 3; ++i) {
        texts[i].compression = PNG_TEXT_COMPRESSION_NONE;
        texts[i].key = keys[i].data();
        texts[i].text = values[i].data();
        texts[i].text_length = values[i].size();
    }
    return Encode(structs.png, structs.info, overlay, texts, 3) && !stream.failure;
}

} // namespace PngCodec
