#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <string>

class Image;

// A view onto a rectangle of pixels that it does not own: a whole image, a
// part of one, an atlas page's memory copy. Rows run from the top, each
// pixel red, green, blue and (at 32 bits) alpha, one byte each; `pitch` is
// the distance between rows in bytes. Every pixel operation of the engine is
// defined here, so it works on whole images and on parts of them alike.
//
// Colours are Color values: a byte b reads as b / 255, a 24-bit pixel has
// alpha 1, and a pixel outside the view reads (0, 0, 0, 0) and takes no
// writes. The pixel operations work on 24- and 32-bit views; a 16-bit view
// (only ever a format blit's target) reads as zero and ignores them.
class Overlay
{
public:
    Overlay() = default;
    // A view of foreign memory: `pitch` bytes per row, `bpp` 16, 24 or 32.
    Overlay(std::uint8_t* pixels, int width, int height, int pitch, int bpp);
    // The view of the box (x1, y1)-(x2, y2) of `image`, as Image::Create_Overlay.
    Overlay(Image& image, int x1, int y1, int x2, int y2);

    unsigned Get_Pitch() const { return static_cast<unsigned>(mPitch); }
    unsigned Get_Width() const { return static_cast<unsigned>(mWidth); }
    unsigned Get_Height() const { return static_cast<unsigned>(mHeight); }
    unsigned Get_Bpp() const { return static_cast<unsigned>(mBpp); }
    int Get_Bytes_Per_Pixel() const { return mBpp / 8; }
    bool Is_Empty() const { return mWidth <= 0 || mHeight <= 0; }

    std::uint8_t* Get_Pixels() { return mPixels; }
    const std::uint8_t* Get_Pixels() const { return mPixels; }
    // Row y, which must lie inside.
    std::uint8_t* Get_Row(int y) { return mPixels + static_cast<std::ptrdiff_t>(y) * mPitch; }
    const std::uint8_t* Get_Row(int y) const { return mPixels + static_cast<std::ptrdiff_t>(y) * mPitch; }

    // Pixel access. The suffixed forms are for callers that know the depth;
    // on a view of another depth they read zero and write nothing instead of
    // running past the end of a row.
    Color Get_Pixel(int x, int y) const;
    void Put_Pixel(int x, int y, const Color& c);
    Color Get_Pixel_24(int x, int y) const;
    void Put_Pixel_24(int x, int y, const Color& c);
    Color Get_Pixel_32(int x, int y) const;
    void Put_Pixel_32(int x, int y, const Color& c);

    // Whole-view colour operations (Overlay.cpp).
    void Clear(const Color& c);
    // Clear restricted to a box, clipped to the view.
    void Fill(const Box2i& box, const Color& c);
    // Row y gets up + (down - up) * y / height, alpha included.
    void Horizont(const Color& up, const Color& down);
    // Every channel, alpha included, times the colour's.
    void Modulate_By_Color(const Color& c);
    // Saturation: each pixel moves away from (factor > 1) or towards its grey
    // value, as far as the factor allows without any channel of any pixel
    // leaving 0..1.
    void Adjust_Colorness(float factor);
    // Red, green and blue through v -> bright + contrast * (v/255)^(1/gamma).
    void Adjust_Color(float gamma, float bright, float contrast);
    // Upside down, in place.
    void Flip_Vertical();

    // Filters (OverlayFilter.cpp). The blurs, Grow and the rebuild act on
    // 32-bit views only: they exist for glyphs and sprites with alpha.
    void H_Blur_I4();
    void V_Blur_I4();
    // dest becomes this view's size and depth and receives it filtered with
    // the cone max(0, 1 - sqrt((dx/w)^2 + (dy/h)^2)), normalised; pixels
    // beyond the edges count as transparent black. dest may be this image.
    void Gauss_Filter(Image& dest, int w, int h) const;
    // Soft dilation by s pixels (whole passes of a 3 x 3 average, the last
    // one partial), each pass raising alpha as 1 - (1 - alpha)^4.
    void Grow(float s);
    // Colour bleeding: the fully transparent pixels inside the rectangle
    // take the alpha-weighted colour of their neighbours (alpha stays 0), so
    // filtered sprite edges fade to the sprite's colour instead of black.
    void Transparent_Pixel_Rebuild(Box2i rectangle);

    // Mipmaps (OverlayMipMap.cpp): dest is the next smaller level.
    void Generate_MipMap_Lanczos(Overlay& dest, int radious, int level) const;
    void Generate_MipMap_Box(Overlay& dest, const Box2i& zone) const;

    // Trimming (OverlayClip.cpp): the bounding box of the visible pixels
    // (alpha above 0, or for the black clip any colour channel above 0),
    // found by shrinking from the top, then the bottom, then the left and the
    // right. `clipped` gets 1 top, 2 bottom, 4 left, 8 right for each side
    // that lost lines. The box forms shrink `clip` (clipped to the view
    // first) instead of the whole view and return it.
    Box2i Get_Transparent_Clip(int& clipped) const;
    Box2i Get_Black_Clip(int& clipped) const;
    Box2i Get_Transparent_Clip(Box2i& clip, int& clipped) const;
    Box2i Get_Black_Clip(Box2i& clip, int& clipped) const;

    // Blits (OverlayBlit.cpp): this view goes to dest with its top-left at
    // (x, y), clipped to dest. A 24-bit side reads with alpha 1.
    // Copies the pixels (converting between 24 and 32 bits when the depths differ).
    void Blit(Overlay& dest, int x, int y) const;
    // Composites over dest: where the source alpha a > 0, alpha becomes
    // d + a - d*a and the colour mixes dest and source by a / that alpha.
    void Blit_Alpha(Overlay& dest, int x, int y) const;
    // Where a > 0: colour mixes dest and source by a, alpha 1.
    void Blit_Alpha_Plain_Background(Overlay& dest, int x, int y) const;
    // dest = dest x source, channel by channel.
    void Blit_Modulate(Overlay& dest, int x, int y) const;
    // Writes the rectangle into a foreign 16- or 32-bit buffer whose channels
    // sit where the masks say (a zero mask skips the channel); the
    // rectangle's top-left pixel goes to `target`. Each source byte is
    // shifted so that its top bit meets the mask's top bit, then masked.
    void BlitToArbitraryFormat(const Box2i& rectangle, void* target, int target_pitch, int target_bpp,
                               std::uint32_t red_mask, std::uint32_t green_mask, std::uint32_t blue_mask,
                               std::uint32_t alpha_mask) const;

    // Writes a TGA, PNG or JPEG file chosen by the extension; false for any
    // other extension or any failure. Quality (JPEG) is clamped to 0..100.
    [[nodiscard]] bool Save(const std::string& filename, int directory_id, int quality) const;

protected:
    void Set_View(std::uint8_t* pixels, int width, int height, int pitch, int bpp);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }
    std::uint8_t* Pixel_Address(int x, int y) { return Get_Row(y) + static_cast<std::ptrdiff_t>(x) * (mBpp / 8); }
    const std::uint8_t* Pixel_Address(int x, int y) const
    {
        return Get_Row(y) + static_cast<std::ptrdiff_t>(x) * (mBpp / 8);
    }
    // 24 or 32: the depths the pixel operations know.
    bool Has_Color_Depth() const { return mBpp == 24 || mBpp == 32; }

private:
    std::uint8_t* mPixels = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    int mPitch = 0;
    int mBpp = 0;
};
