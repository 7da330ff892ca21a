#pragma once

#include "engine/core/math/Box2.h"
#include "engine/graphics/image/Image.h"

#include <memory>
#include <vector>

class Screen;

// A picture on the graphics device, and where it is needed a copy of its
// pixels in memory, one image per mipmap level (32 bits with alpha, 24
// without). The game writes into the memory copy and uploads the rectangle
// it changed; when the device is recreated (switching to full screen) every
// texture is rebuilt from its copy. Made by Screen::Create_Texture.
//
// A texture with mipmaps or compression keeps its copy from the start: the
// smaller levels and the compressed blocks are rebuilt from it. A plain
// texture (every atlas page of the game) keeps its pixels on the device only,
// which halves what the pictures cost: Write_Pixels queues a picture for the
// next Update, and the memory copy comes into being the first time someone
// asks for it (read back from the device) and stays from then on. A device
// recreation reads such a texture back for the switch only.
class Texture
{
public:
    // Builds the device texture from the memory copy (transparent black
    // where there is none).
    virtual void Create_Device_Texture() = 0;
    // Drops the device texture; the memory copy stays.
    virtual void Release_Device_Texture() = 0;
    virtual ~Texture();

    // Rebuilds the smaller levels of the memory copy under the rectangle
    // (level 0 pixels) and uploads the rectangle of every level; without a
    // memory copy, uploads what Write_Pixels queued inside the rectangle.
    // Parts outside the texture are ignored.
    void Update(const Box2i& rectangle);

    // Writes a picture of the texture's depth at (x, y) of level 0: into the
    // memory copy where there is one, else queued for the next Update that
    // covers it. Parts outside the texture are dropped.
    void Write_Pixels(const Image& picture, int x, int y);

    // The memory copy of a level, 0 the largest. The first call on a texture
    // without one reads its pixels back from the device (with what
    // Write_Pixels queued written over them); the copy is kept from then on,
    // since the caller may hold views of it.
    Image& Get_Image(int level = 0);
    const Image& Get_Image(int level = 0) const;
    bool Has_Memory_Copy() const { return !mLevels.empty(); }

    // The device is about to be destroyed and made again (Screen): a texture
    // without a memory copy reads one back, to be dropped again by
    // Forget_Saved_Pixels once the new device texture holds the pixels.
    void Save_Device_Pixels();
    void Forget_Saved_Pixels();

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
    // halving reaches a single pixel), cleared to transparent black; a plain
    // texture (no mipmap level, not compressed) starts without one.
    Texture(Screen& screen, int width, int height, int mipmap_levels, bool repeat, bool compressed, bool alpha,
            int filter);

    // A level of the memory copy as it is, for the renderer's own uploads
    // (Get_Image would keep a copy read back only for a device switch).
    const Image& Get_Memory_Level(int level) const { return *mLevels[level]; }

    // Sends the rectangle (clipped to the level) of one level of the memory
    // copy to the device texture.
    virtual void Upload_Rectangle(int level, const Box2i& rectangle) = 0;
    // Sends the `part` of a picture (uncompressed, the texture's depth) to
    // level 0 with its top-left at (x, y); the caller clips to the texture.
    virtual void Upload_Pixels(const Image& picture, const Box2i& part, int x, int y) = 0;
    // Fills `level0` (the texture's size and depth) with the device pixels;
    // false (and `level0` untouched) when there is no device texture.
    virtual bool Read_Device_Pixels(Image& level0) const = 0;

private:
    friend class Screen;
    // The screen is going away; the renderer has already released the
    // device texture.
    void Detach() { mScreen = nullptr; }

    // A picture written while there is no memory copy, awaiting its upload.
    struct PendingPicture
    {
        int x;
        int y;
        Image pixels;
    };

    void Make_Cleared_Copy() const;
    void Make_Memory_Copy() const;

    Screen* mScreen;
    int mWidth;
    int mHeight;
    int mMipmapLevels;
    bool mRepeat;
    bool mCompressed;
    bool mAlpha;
    int mFilter;
    // Made on demand by the const Get_Image as well.
    mutable std::vector<std::unique_ptr<Image>> mLevels;
    mutable std::vector<PendingPicture> mPending;
    // The memory copy was read back only for a device recreation.
    mutable bool mSavedForDevice = false;
};

// The rectangle of the next smaller mipmap level that covers `rectangle`:
// left and top halved down, right and bottom halved up.
Box2i Half_Rectangle(const Box2i& rectangle);
