/*
 * Keeps a texture's pixels either in a per-level memory copy or on the device only. Pictures
 * written while there is no copy are queued until an Update that covers them sends them. Update
 * either uploads those queued parts, or rebuilds the smaller levels from level 0 and uploads every
 * level. Get_Image and Save_Device_Pixels create the copy by reading the device back and then
 * replaying the queue over it.
 */
#include "engine/graphics/screen/Texture.h"
#include "engine/core/Exception.h"
#include "engine/graphics/screen/Screen.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Boxes are half-open, so a result with x1 >= x2 or y1 >= y2 means the boxes do not overlap.
Box2i Intersection(const Box2i& a, const Box2i& b)
{
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

bool Is_Empty(const Box2i& box)
{
    return box.x1 >= box.x2 || box.y1 >= box.y2;
}

// The picture's pixels inside `area` (texture pixels) onto the image.
void Copy_Into(const Image& picture, int x, int y, const Box2i& area, Image& image)
{
    // Callers clip `area` to both images first. Example: area x 10 to 14 at 4 bytes per pixel,
    // picture at x 8: 16 bytes per row go from picture byte 8 to image byte 40.
    const size_t bytes = static_cast<size_t>(image.Get_Bytes_Per_Pixel());
    const size_t row_bytes = static_cast<size_t>(area.x2 - area.x1) * bytes;
    for (int row = area.y1; row < area.y2; ++row)
        std::memcpy(image.Get_Row(row) + static_cast<size_t>(area.x1) * bytes,
                    picture.Get_Row(row - y) + static_cast<size_t>(area.x1 - x) * bytes, row_bytes);
}

} // namespace

Box2i Half_Rectangle(const Box2i& rectangle)
{
    // Example: (3, 5, 7, 9) gives (1, 2, 4, 5); rounding the right edge up keeps column 3, which
    // holds source column 6.
    return {rectangle.x1 / 2, rectangle.y1 / 2, (rectangle.x2 + 1) / 2, (rectangle.y2 + 1) / 2};
}

Texture::Texture(Screen& screen, int width, int height, int mipmap_levels, bool repeat, bool compressed, bool alpha,
                 int filter)
    : mScreen(&screen),
      mWidth(std::max(width, 1)),
      mHeight(std::max(height, 1)),
      mMipmapLevels(0),
      mRepeat(repeat),
      mCompressed(compressed),
      mAlpha(alpha),
      mFilter(filter)
{
    // A level below one pixel does not exist.
    while (mMipmapLevels < mipmap_levels && (std::max(mWidth, mHeight) >> (mMipmapLevels + 1)) > 0)
        ++mMipmapLevels;
    // Example for the loop above: 256 x 64 with 10 levels asked stops at 8, since 256 >> 9 is 0.
    if (mMipmapLevels > 0 || mCompressed)
        Make_Cleared_Copy();
    screen.Add_Texture(this);
}

Texture::~Texture()
{
    if (mScreen)
        mScreen->Remove_Texture(this);
}

void Texture::Make_Cleared_Copy() const
{
    for (int level = 0; level <= mMipmapLevels; ++level) {
        auto image = std::make_unique<Image>();
        // Sizes halve rounding down, but never below one pixel: 100 x 3 at level 2 is 25 x 1.
        image->Init(std::max(mWidth >> level, 1), std::max(mHeight >> level, 1), mAlpha ? 32 : 24);
        image->Clear(Color(0.0f, 0.0f, 0.0f, 0.0f));
        mLevels.push_back(std::move(image));
    }
}

void Texture::Make_Memory_Copy() const
{
    // Once a copy exists it is the current truth; reading the device or replaying the queue again
    // would overwrite newer writes.
    if (!mLevels.empty())
        return;
    Make_Cleared_Copy();
    if (mScreen)
        Read_Device_Pixels(*mLevels[0]);
    // Queued pictures are newer than the device pixels.
    const Box2i whole(0, 0, mWidth, mHeight);
    for (const PendingPicture& pending : mPending) {
        const Box2i area = Intersection(whole, Box2i(pending.x, pending.y,
                                                     pending.x + static_cast<int>(pending.pixels.Get_Width()),
                                                     pending.y + static_cast<int>(pending.pixels.Get_Height())));
        Copy_Into(pending.pixels, pending.x, pending.y, area, *mLevels[0]);
    }
    // The queued pictures now live in level 0, and later writes go straight there.
    mPending.clear();
}

Image& Texture::Get_Image(int level)
{
    Make_Memory_Copy();
    // A copy that was saved only for a device switch becomes permanent here, so
    // Forget_Saved_Pixels will no longer drop it.
    mSavedForDevice = false;
    return *mLevels[level];
}

const Image& Texture::Get_Image(int level) const
{
    Make_Memory_Copy();
    mSavedForDevice = false;
    return *mLevels[level];
}

void Texture::Save_Device_Pixels()
{
    // An existing copy stays through the switch; only a fresh read-back is marked for dropping.
    if (!mLevels.empty())
        return;
    Make_Memory_Copy();
    mSavedForDevice = true;
}

void Texture::Forget_Saved_Pixels()
{
    if (!mSavedForDevice)
        return;
    mSavedForDevice = false;
    mLevels.clear();
}

void Texture::Write_Pixels(const Image& picture, int x, int y)
{
    if (picture.Get_Bpp() != (mAlpha ? 32u : 24u))
        throw Nimbo::Exception("Texture::Write_Pixels -> picture depth " + std::to_string(picture.Get_Bpp()) +
                               " does not match the texture");
    const Box2i area = Intersection(Box2i(0, 0, mWidth, mHeight),
                                    Box2i(x, y, x + static_cast<int>(picture.Get_Width()),
                                          y + static_cast<int>(picture.Get_Height())));
    if (Is_Empty(area))
        return;
    if (!mLevels.empty()) {
        Copy_Into(picture, x, y, area, *mLevels[0]);
        return;
    }
    // A cropped copy is queued at the area's corner; e.g. a 10 x 10 picture at (-3, 0) keeps
    // columns 3 to 9, placed at x 0.
    Image part(picture);
    if (area.x1 != x || area.y1 != y || area.x2 - x != static_cast<int>(picture.Get_Width()) ||
        area.y2 - y != static_cast<int>(picture.Get_Height()))
        part.Crop(Box2i(area.x1 - x, area.y1 - y, area.x2 - x, area.y2 - y));
    mPending.push_back({area.x1, area.y1, std::move(part)});
}

void Texture::Update(const Box2i& rectangle)
{
    const Box2i clipped = Intersection(rectangle, Box2i(0, 0, mWidth, mHeight));
    if (Is_Empty(clipped))
        return;
    if (mLevels.empty()) {
        // Pictures wholly inside the rectangle are sent and dropped; one that
        // reaches out of it sends its part and waits for the rest.
        std::erase_if(mPending, [&](const PendingPicture& pending) {
            const Box2i box(pending.x, pending.y, pending.x + static_cast<int>(pending.pixels.Get_Width()),
                            pending.y + static_cast<int>(pending.pixels.Get_Height()));
            const Box2i area = Intersection(box, clipped);
            if (Is_Empty(area))
                return false;
            // The overlap is sent in picture coordinates at its texture position. A picture that
            // is wholly covered is dropped even without a screen; a partly covered one waits.
            if (mScreen)
                Upload_Pixels(pending.pixels,
                              Box2i(area.x1 - pending.x, area.y1 - pending.y, area.x2 - pending.x,
                                    area.y2 - pending.y),
                              area.x1, area.y1);
            return area.x1 == box.x1 && area.y1 == box.y1 && area.x2 == box.x2 && area.y2 == box.y2;
        });
        return;
    }
    // Halving up keeps every pixel of a smaller level whose 2 x 2 source
    // changed, whatever the rectangle's alignment.
    Box2i zone = clipped;
    // Levels are rebuilt from large to small, because each one reads the level rebuilt just above
    // it.
    for (int level = 1; level <= mMipmapLevels; ++level) {
        zone = Half_Rectangle(zone);
        mLevels[level - 1]->Generate_MipMap_Box(*mLevels[level], zone);
    }
    if (!mScreen)
        return;
    // Uploads restart from the level 0 rectangle; (3, 5, 7, 9) sends (1, 2, 4, 5) at level 1.
    zone = clipped;
    for (int level = 0; level <= mMipmapLevels; ++level) {
        Upload_Rectangle(level, zone);
        zone = Half_Rectangle(zone);
    }
}
