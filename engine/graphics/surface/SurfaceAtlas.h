#pragma once

#include "engine/core/math/Box2.h"
#include "engine/graphics/surface/AtlasPage.h"

#include <memory>
#include <string>
#include <vector>

class Image;
class Screen;
class Surface;

// Packs many pictures into a few large texture pages: each picture loses
// its fully transparent (for additive pictures: black) borders, gets a ring
// of border pixels so that filtering never bleeds between neighbours, and
// takes the first free cell of the first page with room. Only the parts of
// a page written since the last Commit are uploaded.
//
// Blending is on for every texture with alpha, and on a machine without a
// GPU fill rate is the limit: opaque pictures (backgrounds) belong in
// atlases made without alpha.
class SurfaceAtlas
{
public:
    // Flags of Add_Image and Add_File.
    enum Flags {
        ADDITIVE = 1,
        CENTERED = 4, // Add_File only: the hot-spot moves to the middle
        NO_TRIM = 8,
    };

    // Without a screen every picture becomes a surface that draws nothing.
    // Filter: 0 point, 1 bilinear, 2 trilinear.
    SurfaceAtlas(Screen* screen, int width, int height, bool alpha, int mipmap_levels, bool compressed, int filter);
    ~SurfaceAtlas();
    SurfaceAtlas(const SurfaceAtlas&) = delete;
    SurfaceAtlas& operator=(const SurfaceAtlas&) = delete;

    // Packs the `source` rectangle of the image. `view` is the whole
    // picture in image pixels: its top-left is the hot-spot, its size the
    // surface's size. The surface belongs to the atlas.
    Surface& Add_Image(const Image& image, const Box2i& view, const Box2i& source, int flags);
    // Loads a picture file and packs it whole with its hot-spot at (x, y);
    // null when the file does not load.
    Surface* Add_File(const std::string& path, unsigned directory, int flags, int hot_spot_x, int hot_spot_y);
    // Uploads what changed on every page.
    void Commit();

    int Get_Page_Width() const { return mWidth; }
    int Get_Page_Height() const { return mHeight; }
    int Get_Border() const { return mBorder; }
    int Get_Page_Count() const { return static_cast<int>(mPages.size()); }
    const AtlasPage& Get_Page(int index) const { return *mPages[static_cast<size_t>(index)]; }

private:
    Surface& Add_Empty(const Box2i& view, bool additive);
    Surface& Add_Tiled(const Image& image, const Box2i& view, const Box2i& source, int flags);
    PackingNode& Find_Cell(int w, int h, AtlasPage*& page);
    // The trimmed pixels with their border ring: the whole `cell` picture,
    // (trimmed size + 2 borders) on each side.
    void Copy_Cell(const Image& image, const Box2i& trimmed, Image& cell) const;
    void Dump_Pages() const;

    Screen* mScreen;
    int mWidth;
    int mHeight;
    bool mAlpha;
    int mMipmapLevels;
    bool mCompressed;
    int mFilter;
    int mBorder;
    std::vector<std::unique_ptr<AtlasPage>> mPages;
    std::vector<std::unique_ptr<Surface>> mOwnedSurfaces;
};
