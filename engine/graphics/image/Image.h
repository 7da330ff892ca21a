#pragma once

#include "engine/graphics/image/Overlay.h"

#include <cstdint>
#include <memory>
#include <string>

// The engine's in-memory raster: an Overlay that owns its pixels. Atlas
// pages, the fonts' glyph scratch area, screenshots and script images are
// all images. Copies are deep and tightly packed (pitch = width x bytes per
// pixel); an Overlay copied from an image is only a view of it.
class Image : public Overlay
{
public:
    // Largest side and buffer Init accepts: far above any texture, and a
    // damaged size asks for an error instead of gigabytes.
    static constexpr unsigned MAX_SIDE = 32768;
    static constexpr std::uint64_t MAX_BYTES = std::uint64_t(1) << 30;

    Image() = default;
    Image(unsigned width, unsigned height, unsigned bpp, unsigned pitch);
    Image(unsigned width, unsigned height, unsigned bpp);
    // A packed copy of what a view shows.
    explicit Image(const Overlay& view);

    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;

    // A view of the rectangle (clipped to the image): its pixel pointer at
    // the rectangle's top-left, the image's pitch.
    Overlay Create_Overlay(const Box2i& rect);

    // Reallocates; the contents are undefined. bpp is 16, 24 or 32 and the
    // pitch at least width x bytes per pixel, else (or beyond MAX_SIDE and
    // MAX_BYTES) Nimbo::Exception.
    void Init(unsigned width, unsigned height, unsigned bpp, unsigned pitch);
    void Init(unsigned width, unsigned height, unsigned bpp);
    // Frees the pixels; every field becomes 0.
    void Destroy();
    // Keeps the overlapping top-left part; new areas are black (and transparent).
    void Resize(unsigned new_width, unsigned new_height);
    // One more pixel on the left and right (h) and/or top and bottom (v),
    // repeating the neighbouring edge pixel's colour, with alpha 0 at 32 bits
    // so that the border never shows but filters pick up the right colour.
    void Add_Border(bool h, bool v);
    // 32 bits become 24.
    void Eliminate_Alpha();
    // Keeps only the clip rectangle (clipped to the image).
    void Crop(const Box2i& clip);
    // Not implemented: raises "Code not implemented: Image::Color_To_Alpha".
    void Color_To_Alpha(const Color& color);
    // Area resampling into a 32-bit image of the new size: each pixel is the
    // plain average of the source rows floor(y*sy) to ceil((y+1)*sy) - 1 and
    // the columns alike.
    void Scale(unsigned new_width, unsigned new_height);
    // Reads a PNG or JPEG file (by its extension: "png" or "jpg", exactly).
    // False when the file does not open; Nimbo::Exception for any other
    // extension ("Unrecognized file format: NAME") or a damaged file. The
    // image is unchanged unless the load succeeds.
    [[nodiscard]] bool Load(const std::string& filename, unsigned directory_id);

private:
    // Every byte 0: black, and transparent at 32 bits.
    void Zero_Fill();

    std::unique_ptr<std::uint8_t[]> mBuffer;
};
