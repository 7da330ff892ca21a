#include "engine/graphics/screen/Texture.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"

#include <algorithm>

Box2i Half_Rectangle(const Box2i& rectangle)
{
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
    for (int level = 0; level <= mMipmapLevels; ++level) {
        auto image = std::make_unique<Image>();
        image->Init(std::max(mWidth >> level, 1), std::max(mHeight >> level, 1), alpha ? 32 : 24);
        image->Clear(Color(0.0f, 0.0f, 0.0f, 0.0f));
        mLevels.push_back(std::move(image));
    }
    screen.Add_Texture(this);
}

Texture::~Texture()
{
    if (mScreen)
        mScreen->Remove_Texture(this);
}

void Texture::Update(const Box2i& rectangle)
{
    const Box2i clipped(std::max(rectangle.x1, 0), std::max(rectangle.y1, 0), std::min(rectangle.x2, mWidth),
                        std::min(rectangle.y2, mHeight));
    if (clipped.x1 >= clipped.x2 || clipped.y1 >= clipped.y2)
        return;
    // Halving up keeps every pixel of a smaller level whose 2 x 2 source
    // changed, whatever the rectangle's alignment.
    Box2i zone = clipped;
    for (int level = 1; level <= mMipmapLevels; ++level) {
        zone = Half_Rectangle(zone);
        mLevels[level - 1]->Generate_MipMap_Box(*mLevels[level], zone);
    }
    if (!mScreen)
        return;
    zone = clipped;
    for (int level = 0; level <= mMipmapLevels; ++level) {
        Upload_Rectangle(level, zone);
        zone = Half_Rectangle(zone);
    }
}
