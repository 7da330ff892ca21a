/*
 * Keeps pixels in a buffer the image owns, while the image itself is an Overlay view onto that
 * buffer, set through Set_View. Each reshaping operation builds a new Image and move-assigns it,
 * so the buffer and the view always change together. Init allows only 16, 24 and 32 bits per
 * pixel, within MAX_SIDE and MAX_BYTES, and Copy_Rows moves pixels row by row so that pitches may
 * differ. Create_Overlay lends sub-views onto the same pixels, and loading is passed on to
 * ImageFile.
 */
#include "engine/graphics/image/Image.h"
#include "engine/core/Exception.h"
#include "engine/graphics/image/ImageFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Copies the rows of `source` into `dest` at (x, y); both of one depth and
// the area inside both.
void Copy_Rows(const Overlay& source, Image& dest, int x, int y)
{
    // Each row copies width times bytes per pixel from its own row start, so padding past the
    // width is neither read nor written.
    const size_t row_bytes = static_cast<size_t>(source.Get_Width()) * static_cast<size_t>(source.Get_Bytes_Per_Pixel());
    if (row_bytes == 0)
        return;
    for (int row = 0; row < static_cast<int>(source.Get_Height()); ++row)
        std::memcpy(dest.Get_Row(y + row) + static_cast<size_t>(x) * static_cast<size_t>(dest.Get_Bytes_Per_Pixel()),
                    source.Get_Row(row), row_bytes);
}

} // namespace

Image::Image(unsigned width, unsigned height, unsigned bpp, unsigned pitch)
{
    Init(width, height, bpp, pitch);
}

Image::Image(unsigned width, unsigned height, unsigned bpp)
{
    Init(width, height, bpp);
}

Image::Image(const Overlay& view)
{
    // The copy gets a tight pitch of width times bytes per pixel, whatever the view's pitch was.
    Init(view.Get_Width(), view.Get_Height(), view.Get_Bpp());
    Copy_Rows(view, *this, 0, 0);
}

Image::Image(const Image& other) : Image(static_cast<const Overlay&>(other)) {}

Image& Image::operator=(const Image& other)
{
    // The copy is built first, so if Init throws, this image stays as it was; the move then takes
    // over its buffer.
    if (this != &other)
        *this = Image(other);
    return *this;
}

// Copying the Overlay part keeps the view on the same pixels, which the moved buffer still owns.
Image::Image(Image&& other) noexcept : Overlay(other), mBuffer(std::move(other.mBuffer))
{
    other.Set_View(nullptr, 0, 0, 0, 0);
}

Image& Image::operator=(Image&& other) noexcept
{
    if (this != &other) {
        // The old buffer is freed here, before the view is pointed at the pixels just taken over.
        mBuffer = std::move(other.mBuffer);
        Set_View(other.Get_Pixels(), static_cast<int>(other.Get_Width()), static_cast<int>(other.Get_Height()),
                 static_cast<int>(other.Get_Pitch()), static_cast<int>(other.Get_Bpp()));
        other.Set_View(nullptr, 0, 0, 0, 0);
    }
    return *this;
}

Overlay Image::Create_Overlay(const Box2i& rect)
{
    // Clamping keeps the rectangle inside: (-5, 10, 50, 400) on 100 x 300 becomes a 50 x 290 view
    // at (0, 10) that shares this image's pitch and pixels, valid only while this buffer lives.
    const int x1 = std::clamp(rect.x1, 0, static_cast<int>(Get_Width()));
    const int y1 = std::clamp(rect.y1, 0, static_cast<int>(Get_Height()));
    const int x2 = std::clamp(rect.x2, x1, static_cast<int>(Get_Width()));
    const int y2 = std::clamp(rect.y2, y1, static_cast<int>(Get_Height()));
    if (x1 == x2 || y1 == y2)
        return Overlay(nullptr, 0, 0, static_cast<int>(Get_Pitch()), static_cast<int>(Get_Bpp()));
    return Overlay(Pixel_Address(x1, y1), x2 - x1, y2 - y1, static_cast<int>(Get_Pitch()), static_cast<int>(Get_Bpp()));
}

void Image::Init(unsigned width, unsigned height, unsigned bpp, unsigned pitch)
{
    // The product is 64-bit so that pitch times height cannot overflow before the MAX_BYTES check.
    const std::uint64_t bytes = std::uint64_t(pitch) * height;
    if ((bpp != 16 && bpp != 24 && bpp != 32) || width > MAX_SIDE || height > MAX_SIDE ||
        std::uint64_t(pitch) < std::uint64_t(width) * (bpp / 8) || bytes > MAX_BYTES)
        throw Nimbo::Exception("Image::Init -> unsupported image: " + std::to_string(width) + " x " +
                               std::to_string(height) + " at " + std::to_string(bpp) + " bits, pitch " +
                               std::to_string(pitch));
    // Uninitialised on purpose: decoders overwrite every byte, and a damaged
    // file that claims a huge size fails long before touching most of it.
    mBuffer = bytes ? std::make_unique_for_overwrite<std::uint8_t[]>(bytes) : nullptr;
    // A zero width or height leaves a null buffer and an empty view.
    Set_View(mBuffer.get(), static_cast<int>(width), static_cast<int>(height), static_cast<int>(pitch),
             static_cast<int>(bpp));
}

void Image::Init(unsigned width, unsigned height, unsigned bpp)
{
    Init(width, height, bpp, width * (bpp / 8));
}

void Image::Zero_Fill()
{
    // Pitch times height clears the padding at the row ends as well.
    if (mBuffer)
        std::memset(mBuffer.get(), 0, static_cast<size_t>(Get_Pitch()) * Get_Height());
}

void Image::Destroy()
{
    mBuffer.reset();
    Set_View(nullptr, 0, 0, 0, 0);
}

void Image::Resize(unsigned new_width, unsigned new_height)
{
    // A bpp of 0 marks an image that was never initialised or was destroyed, so there is nothing
    // to resize.
    if (Get_Bpp() == 0)
        return;
    Image resized(new_width, new_height, Get_Bpp());
    resized.Zero_Fill();
    // The top-left corner is kept: 100 x 50 resized to 80 x 70 keeps 80 x 50, and rows 50 to 69
    // stay zero.
    const Box2i kept(0, 0, static_cast<int>(std::min(new_width, Get_Width())),
                     static_cast<int>(std::min(new_height, Get_Height())));
    Copy_Rows(Create_Overlay(kept), resized, 0, 0);
    *this = std::move(resized);
}

void Image::Add_Border(bool h, bool v)
{
    if (Get_Bpp() == 0)
        return;
    const int dx = h ? 1 : 0, dy = v ? 1 : 0;
    const int width = static_cast<int>(Get_Width()), height = static_cast<int>(Get_Height());
    Image bordered(static_cast<unsigned>(width + 2 * dx), static_cast<unsigned>(height + 2 * dy), Get_Bpp());
    if (Is_Empty()) {
        bordered.Zero_Fill();
        *this = std::move(bordered);
        return;
    }
    const int step = Get_Bytes_Per_Pixel();
    for (int y = 0; y < static_cast<int>(bordered.Get_Height()); ++y) {
        // Clamping repeats the nearest edge pixel into the border: with a border, x 0 and x 1 both
        // read source column 0.
        const int source_y = std::clamp(y - dy, 0, height - 1);
        const bool border_row = y - dy != source_y;
        for (int x = 0; x < static_cast<int>(bordered.Get_Width()); ++x) {
            const int source_x = std::clamp(x - dx, 0, width - 1);
            std::uint8_t* to = bordered.Pixel_Address(x, y);
            std::memcpy(to, Pixel_Address(source_x, source_y), static_cast<size_t>(step));
            // On 32-bit images the border pixels keep the edge colour but get alpha 0; other
            // depths have no alpha byte.
            if (step == 4 && (border_row || x - dx != source_x))
                to[3] = 0;
        }
    }
    *this = std::move(bordered);
}

void Image::Eliminate_Alpha()
{
    if (Get_Bpp() != 32)
        return;
    Image opaque(Get_Width(), Get_Height(), 24);
    for (int y = 0; y < static_cast<int>(Get_Height()); ++y) {
        const std::uint8_t* from = Get_Row(y);
        std::uint8_t* to = opaque.Get_Row(y);
        // Keeps the first three bytes of each pixel in their order and drops the fourth.
        for (unsigned x = 0; x < Get_Width(); ++x, from += 4, to += 3)
            std::memcpy(to, from, 3);
    }
    *this = std::move(opaque);
}

void Image::Crop(const Box2i& clip)
{
    if (Get_Bpp() == 0)
        return;
    *this = Image(Create_Overlay(clip));
}

void Image::Color_To_Alpha(const Color&)
{
    throw Nimbo::Exception("Code not implemented: Image::Color_To_Alpha");
}

void Image::Scale(unsigned new_width, unsigned new_height)
{
    // The result is always 32-bit, whatever the source depth.
    Image scaled(new_width, new_height, 32);
    // A zero side gives a bufferless image, and an empty source gives one zero-filled.
    if (new_width == 0 || new_height == 0 || Is_Empty()) {
        scaled.Zero_Fill();
        *this = std::move(scaled);
        return;
    }
    const int width = static_cast<int>(Get_Width()), height = static_cast<int>(Get_Height());
    const float sx = static_cast<float>(width) / static_cast<float>(new_width);
    const float sy = static_cast<float>(height) / static_cast<float>(new_height);

    // Source spans of every destination column, from positions accumulated
    // step by step; float error at the far edge is clamped back inside.
    auto spans = [](int count, float step, int limit) {
        std::vector<std::pair<int, int>> result;
        float position = 0.0f;
        for (int i = 0; i < count; ++i) {
            const float next = position + step;
            const int first = std::clamp(static_cast<int>(std::floor(position)), 0, limit - 1);
            // Each destination pixel averages every source pixel that its span touches, counted
            // whole. Shrinking 10 to 4 (step 2.5) gives columns 0-2, 2-4, 5-7 and 7-9, and
            // enlarging 2 to 4 gives 0, 0, 1 and 1.
            const int last = std::clamp(static_cast<int>(std::ceil(next)) - 1, first, limit - 1);
            result.emplace_back(first, last);
            position = next;
        }
        return result;
    };
    const auto columns = spans(static_cast<int>(new_width), sx, width);
    const auto rows = spans(static_cast<int>(new_height), sy, height);

    for (int y = 0; y < static_cast<int>(new_height); ++y) {
        for (int x = 0; x < static_cast<int>(new_width); ++x) {
            Color sum(0.0f, 0.0f, 0.0f, 0.0f);
            int count = 0;
            for (int source_y = rows[y].first; source_y <= rows[y].second; ++source_y)
                for (int source_x = columns[x].first; source_x <= columns[x].second; ++source_x, ++count)
                    sum += Get_Pixel(source_x, source_y);
            // last is never below first, so count is at least 1.
            sum /= static_cast<float>(count);
            scaled.Put_Pixel_32(x, y, sum);
        }
    }
    *this = std::move(scaled);
}

bool Image::Load(const std::string& filename, unsigned directory_id)
{
    return ImageFile::Load(filename, static_cast<int>(directory_id), *this);
}
