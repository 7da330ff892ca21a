#pragma once

#include "engine/core/math/Box2.h"

#include <memory>
#include <vector>

class Image;
class Screen;

// A picture on the graphics device together with a copy of its pixels in
// memory, one image per mipmap level (32 bits with alpha, 24 without). The
// game writes into the memory copy and uploads the rectangle it changed;
// when the device is recreated (switching to full screen) every texture is
// rebuilt from its copy. Made by Screen::Create_Texture.
class Texture
{
public:
    // Builds the device texture from the memory copy.
    virtual void Create_Device_Texture() = 0;
    // Drops the device texture; the memory copy stays.
    virtual void Release_Device_Texture() = 0;
    virtual ~Texture();

    // Rebuilds the smaller levels of the memory copy under the rectangle
    // (level 0 pixels) and uploads the rectangle of every level. Parts
    // outside the texture are ignored.
    void Update(const Box2i& rectangle);

    // The memory copy of a level, 0 the largest.
    Image& Get_Image(int level = 0) { return *mLevels[level]; }
    const Image& Get_Image(int level = 0) const { return *mLevels[level]; }

    // The size of the memory copy and of the device texture.
    int Get_Width() const { return mWidth; }
    int Get_Height() const { return mHeight; }
    int Get_Mipmap_Levels() const { return mMipmapLevels; }
    bool Is_Repeat() const { return mRepeat; }
    bool Is_Compressed() const { return mCompressed; }
    bool Has_Alpha() const { return mAlpha; }
    int Get_Filter() const { return mFilter; }
    // Null once the screen is gone.
    Screen* Get_Screen() const { return mScreen; }

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

protected:
    // The memory copy, `mipmap_levels` levels below the first (no more than
    // halving reaches a single pixel), cleared to transparent black.
    Texture(Screen& screen, int width, int height, int mipmap_levels, bool repeat, bool compressed, bool alpha,
            int filter);

    // Sends the rectangle (clipped to the level) of one level of the memory
    // copy to the device texture.
    virtual void Upload_Rectangle(int level, const Box2i& rectangle) = 0;

private:
    friend class Screen;
    // The screen is going away; the renderer has already released the
    // device texture.
    void Detach() { mScreen = nullptr; }

    Screen* mScreen;
    int mWidth;
    int mHeight;
    int mMipmapLevels;
    bool mRepeat;
    bool mCompressed;
    bool mAlpha;
    int mFilter;
    std::vector<std::unique_ptr<Image>> mLevels;
};

// The rectangle of the next smaller mipmap level that covers `rectangle`:
// left and top halved down, right and bottom halved up.
Box2i Half_Rectangle(const Box2i& rectangle);
