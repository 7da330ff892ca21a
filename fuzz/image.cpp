// Feeds arbitrary bytes to the PNG and the JPEG decoder, as image files
// read from a pack would be. A picture that decodes then goes through what
// the engine does with loaded pictures: trimming, colour bleeding, borders,
// scaling, mipmaps and block compression; and it is written again as PNG,
// TGA and JPEG into memory, where the PNG must read back pixel for pixel.
// A bad file ends in Nimbo::Exception; anything else (a crash, an
// out-of-bounds read, a huge allocation, a PNG that does not read back) is
// a bug.

#include "engine/core/file/MemoryOutputFile.h"
#include "engine/core/Exception.h"
#include "engine/core/file/File.h"
#include "engine/core/file/FileMem.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/graphics/image/JpegCodec.h"
#include "engine/graphics/image/PngCodec.h"
#include "engine/graphics/texture/DxtEncoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Pictures above this many pixels only decode: the pixel work on them would
// slow the fuzzer without reaching new code.
constexpr unsigned long WORKED_PIXELS = 256 * 256;


bool Same_Pixels(const Overlay& a, const Overlay& b)
{
    if (a.Get_Width() != b.Get_Width() || a.Get_Height() != b.Get_Height() || a.Get_Bpp() != b.Get_Bpp())
        return false;
    const size_t row_bytes = static_cast<size_t>(a.Get_Width()) * static_cast<size_t>(a.Get_Bytes_Per_Pixel());
    for (unsigned y = 0; y < a.Get_Height(); ++y)
        if (std::memcmp(a.Get_Row(static_cast<int>(y)), b.Get_Row(static_cast<int>(y)), row_bytes) != 0)
            return false;
    return true;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void Work_On(const Image& picture)
{
    if (static_cast<unsigned long>(picture.Get_Width()) * picture.Get_Height() > WORKED_PIXELS)
        return;

    int clipped = 0;
    Box2i trimmed = picture.Get_Transparent_Clip(clipped);
    picture.Get_Black_Clip(trimmed, clipped);

    Image work = picture;
    work.Transparent_Pixel_Rebuild(Box2i(0, 0, static_cast<int>(work.Get_Width()), static_cast<int>(work.Get_Height())));
    work.Add_Border(true, true);
    work.Crop(trimmed);
    work.H_Blur_I4();
    work.V_Blur_I4();

    Image half((picture.Get_Width() + 1) / 2, (picture.Get_Height() + 1) / 2, picture.Get_Bpp());
    picture.Generate_MipMap_Box(half, Box2i(0, 0, static_cast<int>(half.Get_Width()), static_cast<int>(half.Get_Height())));
    const Box2i whole(0, 0, static_cast<int>(picture.Get_Width()), static_cast<int>(picture.Get_Height()));
    DxtEncoder::Encode_Rectangle(picture, whole, picture.Get_Bpp() == 32);

    Image scaled = picture;
    scaled.Scale(half.Get_Width(), half.Get_Height());

    MemoryOutputFile png;
    if (!ImageFile::Write(picture, png, ImageFile::Format::Png, 90, "fuzz.png"))
        Fail("a decoded picture does not write as PNG");
    try {
        FileMem png_again(png.Get_Bytes());
        if (!Same_Pixels(PngCodec::Read(png_again), picture))
            Fail("the written PNG does not read back the same");
    } catch (const Nimbo::Exception&) {
        Fail("the written PNG does not read back");
    }

    MemoryOutputFile tga;
    if (!ImageFile::Write(picture, tga, ImageFile::Format::Tga, 0, "fuzz.tga") ||
        tga.Get_Bytes().size() != 18 + 4ul * picture.Get_Width() * picture.Get_Height())
        Fail("the TGA is not header and pixels");

    MemoryOutputFile jpeg;
    if (!ImageFile::Write(picture, jpeg, ImageFile::Format::Jpeg, 50, "fuzz.jpg"))
        Fail("a decoded picture does not write as JPEG");
    try {
        FileMem jpeg_again(jpeg.Get_Bytes());
        const Image reloaded = JpegCodec::Read(jpeg_again, "fuzz.jpg");
        if (reloaded.Get_Width() != picture.Get_Width() || reloaded.Get_Height() != picture.Get_Height())
            Fail("the written JPEG reads back at another size");
    } catch (const Nimbo::Exception&) {
        Fail("the written JPEG does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    try {
        FileMem file(bytes);
        Work_On(PngCodec::Read(file));
    } catch (const Nimbo::Exception&) {
    }
    try {
        FileMem file(bytes);
        Work_On(JpegCodec::Read(file, "fuzz input"));
    } catch (const Nimbo::Exception&) {
    }
    return 0;
}
