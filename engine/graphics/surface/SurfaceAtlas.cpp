/*
 * Packs pictures into shared texture pages. Add_File loads a file and passes it to Add_Image.
 * Add_Image trims the picture and sizes a bordered cell. Find_Cell takes the first page whose
 * packing tree has room, or opens a new page. Copy_Cell builds the bordered pixels, which are
 * written into the page texture and marked dirty until Commit uploads them. Pictures larger than a
 * page go through Add_Tiled, which calls Add_Image once per tile. Pictures with no screen or no
 * pixels left become EmptySurfaces. Packed surfaces belong to their packing node; empty and tiled
 * ones belong to mOwnedSurfaces.
 */
#include "engine/graphics/surface/SurfaceAtlas.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/screen/Texture.h"
#include "engine/graphics/surface/AtlasDumpSwitch.h"
#include "engine/graphics/surface/AtlasSurface.h"
#include "engine/graphics/surface/EmptySurface.h"
#include "engine/graphics/surface/TiledSurface.h"
#include "engine/platform/os/DirectoryID.h"

#include <algorithm>
#include <cstdio>

namespace {

// Rounds up to the next multiple; for example, value 37 with multiple 4 gives 40 / 4 * 4 = 40.
int Round_Up(int value, int multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

// One pixel between 24- and 32-bit rows; a picture without alpha is opaque.
void Copy_Pixel(const std::uint8_t* from, int from_bytes, std::uint8_t* to, int to_bytes)
{
    // The first three bytes are copied in their stored order, without reordering the channels.
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
    if (to_bytes == 4)
        to[3] = from_bytes == 4 ? from[3] : 255;
}

bool Is_Empty(const Box2i& box)
{
    return box.x1 >= box.x2 || box.y1 >= box.y2;
}

} // namespace

SurfaceAtlas::SurfaceAtlas(Screen* screen, int width, int height, bool alpha, int mipmap_levels, bool compressed,
                           int filter)
    : mScreen(screen), mWidth(width), mHeight(height), mAlpha(alpha), mMipmapLevels(std::max(mipmap_levels, 0)),
      mCompressed(compressed), mFilter(filter)
{
    if (mScreen) {
        // Pages are shrunk to the device's largest texture. Mipmapping and compression are dropped
        // when the screen lacks them.
        mWidth = std::min(mWidth, mScreen->Get_Max_Width_For_Texture());
        mHeight = std::min(mHeight, mScreen->Get_Max_Height_For_Texture());
        if (!mScreen->Get_Mipmapping())
            mMipmapLevels = 0;
        if (!mScreen->Get_TextureCompression())
            mCompressed = false;
    }
    // Compressed blocks are 4 x 4 texels and each mipmap level halves the
    // picture: the border keeps neighbours apart at every level.
    mBorder = compressed ? 4 : 1;
    // For example, three mipmap levels give a border of 1 << 3 = 8. The level count is capped at
    // 15 so the shift cannot overflow.
    if (mipmap_levels > 0)
        mBorder = std::max(mBorder, 1 << std::min(mMipmapLevels, 15));
    // A side of at least three borders keeps Add_Tiled's tile size positive, at least one border,
    // so its loops always advance.
    if (mWidth < 3 * mBorder || mHeight < 3 * mBorder)
        throw Nimbo::Exception("SurfaceAtlas page too small: " + std::to_string(mWidth) + " x " +
                               std::to_string(mHeight));
}

SurfaceAtlas::~SurfaceAtlas()
{
    // An atlas outliving the services (a static one, at exit) dumps nothing.
    if (S_AtlasDumpSwitch* dump = S_AtlasDumpSwitch::Find_Instance(); dump && dump->Is_On())
        Dump_Pages();
    // The owned surfaces (declared after the pages) go first, then each page
    // drops its tree with the packed surfaces before its texture.
}

void SurfaceAtlas::Dump_Pages() const
{
    char prefix[32];
    // Each dump takes a fresh number, and the pages are saved as atlas_N-0.png, atlas_N-1.png and
    // so on in the logs directory. A failed save is only logged.
    std::snprintf(prefix, sizeof prefix, "atlas_%d-", S_AtlasDumpSwitch::Get_Instance()->Take_Dump_Number());
    for (size_t i = 0; i < mPages.size(); ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%d.png", prefix, static_cast<int>(i));
        if (!mPages[i]->texture->Get_Image().Save(name, LOGS_DIRECTORY, 100))
            Log::Get().Printf("SurfaceAtlas -> Cannot dump page %s\n", name);
    }
}

Surface& SurfaceAtlas::Add_Empty(const Box2i& view, bool additive)
{
    // An EmptySurface still reports the view's size, so layout code sees the full picture size.
    mOwnedSurfaces.push_back(std::make_unique<EmptySurface>(view.x2 - view.x1, view.y2 - view.y1, additive));
    return *mOwnedSurfaces.back();
}

Surface& SurfaceAtlas::Add_Image(const Image& image, const Box2i& view, const Box2i& source, int flags)
{
    // Pages hold 24- or 32-bit pixels; the cell copy reads three or four
    // bytes per pixel.
    if (image.Get_Bpp() != 24 && image.Get_Bpp() != 32)
        throw Nimbo::Exception("SurfaceAtlas::Add_Image -> unsupported image depth: " +
                               std::to_string(image.Get_Bpp()));
    const bool additive = (flags & ADDITIVE) != 0;
    // The source rectangle is first clipped to the image, so out-of-range sources cannot read
    // outside it.
    Box2i trimmed(std::max(source.x1, 0), std::max(source.y1, 0),
                  std::min(source.x2, static_cast<int>(image.Get_Width())),
                  std::min(source.y2, static_cast<int>(image.Get_Height())));
    int edges = 0;
    // Trimming is skipped with NO_TRIM and for a box that is already empty. Additive pictures are
    // trimmed by black, others by transparency.
    if (!(flags & NO_TRIM) && !Is_Empty(trimmed)) {
        if (additive)
            image.Get_Black_Clip(trimmed, edges);
        else
            image.Get_Transparent_Clip(trimmed, edges);
    }
    if (!mScreen || Is_Empty(trimmed))
        return Add_Empty(view, additive);

    const int d = mBorder;
    const int trimmed_w = trimmed.x2 - trimmed.x1;
    const int trimmed_h = trimmed.y2 - trimmed.y1;
    // The border ring is added on both sides, and the cell is rounded to a multiple of the border.
    // For example, 30 x 10 pixels with d = 4 give 38 → 40 by 18 → 20. The Image written below is
    // the unrounded 38 x 18, so the padding stays unwritten.
    const int cell_w = Round_Up(trimmed_w + 2 * d, d);
    const int cell_h = Round_Up(trimmed_h + 2 * d, d);
    // This check leaves Find_Cell only cells that fit an empty page.
    if (cell_w > mWidth || cell_h > mHeight)
        return Add_Tiled(image, view, trimmed, flags);

    AtlasPage* page = nullptr;
    PackingNode& node = Find_Cell(cell_w, cell_h, page);
    // The page keeps its pixels on the device: the cell goes over as a
    // picture of its own, sent at the next Commit.
    Image cell(static_cast<unsigned>(trimmed_w + 2 * d), static_cast<unsigned>(trimmed_h + 2 * d),
               page->texture->Has_Alpha() ? 32u : 24u);
    Copy_Cell(image, trimmed, cell);
    // Only the written cell is added to the page's dirty box, not the whole page.
    page->texture->Write_Pixels(cell, node.rect.x1, node.rect.y1);
    page->Mark_Dirty(node.rect);

    // real is the trimmed pixels on the page, inside the ring.
    const Box2i real(node.rect.x1 + d, node.rect.y1 + d, node.rect.x1 + d + trimmed_w, node.rect.y1 + d + trimmed_h);
    // The view's top-left in page coordinates is the image x plus the shift (real.x1 -
    // trimmed.x1). For example, view.x1 = 10, trimmed.x1 = 3 and real.x1 = 68 give 75.
    const Vector2f view_origin(static_cast<float>(view.x1 + real.x1 - trimmed.x1),
                               static_cast<float>(view.y1 + real.y1 - trimmed.y1));
    node.surface = std::make_unique<AtlasSurface>(*page->texture, view.x2 - view.x1, view.y2 - view.y1, additive,
                                                  real, view_origin, edges);
    return *node.surface;
}

Surface& SurfaceAtlas::Add_Tiled(const Image& image, const Box2i& view, const Box2i& source, int flags)
{
    // Tiles whose cells fill a page exactly: a page side that is no multiple
    // of the border rounds down, so that no tile ever needs tiling again.
    const int tile_w = mWidth / mBorder * mBorder - 2 * mBorder;
    const int tile_h = mHeight / mBorder * mBorder - 2 * mBorder;
    std::vector<Surface*> tiles;
    for (int y = source.y1; y < source.y2; y += tile_h)
        for (int x = source.x1; x < source.x2; x += tile_w) {
            // Edge tiles are cut short at the source's edge. Every tile keeps the same view, so
            // each places itself about the same hot-spot.
            const Box2i tile(x, y, std::min(x + tile_w, source.x2), std::min(y + tile_h, source.y2));
            tiles.push_back(&Add_Image(image, view, tile, flags));
        }
    // The tile pointers stay owned by their packing nodes. The TiledSurface itself is owned here.
    mOwnedSurfaces.push_back(std::make_unique<TiledSurface>(view.x2 - view.x1, view.y2 - view.y1,
                                                            (flags & ADDITIVE) != 0, std::move(tiles)));
    return *mOwnedSurfaces.back();
}

PackingNode& SurfaceAtlas::Find_Cell(int w, int h, AtlasPage*& page)
{
    // First fit: pages are tried in the order they were created.
    for (auto& candidate : mPages)
        if (PackingNode* node = candidate->root->Find_Free(w, h)) {
            page = candidate.get();
            return *node;
        }
    mPages.push_back(std::make_unique<AtlasPage>(
        mScreen->Create_Texture(mWidth, mHeight, mMipmapLevels, false, mCompressed, mAlpha, mFilter)));
    page = mPages.back().get();
    PackingNode* node = page->root->Find_Free(w, h);
    if (!node)
        throw Nimbo::Exception("SurfaceAtlas cell does not fit an empty page");
    return *node;
}

void SurfaceAtlas::Copy_Cell(const Image& image, const Box2i& trimmed, Image& cell) const
{
    const int d = mBorder;
    const int image_w = static_cast<int>(image.Get_Width());
    const int image_h = static_cast<int>(image.Get_Height());
    const int from_bytes = image.Get_Bytes_Per_Pixel();
    const int to_bytes = cell.Get_Bytes_Per_Pixel();
    // The ring takes the picture's own pixels beyond the trimmed box where
    // there are any, else repeats the nearest edge pixel.
    for (int dy = -d; dy < trimmed.y2 - trimmed.y1 + d; ++dy) {
        // Rows and columns beyond the image are clamped. For example, with d = 4 and trimmed.x1 =
        // 0, dx = -4 repeats column 0, while with trimmed.x1 = 10 it reads the picture's own
        // column 6.
        const int from_y = std::clamp(trimmed.y1 + dy, 0, image_h - 1);
        const std::uint8_t* from_row = image.Get_Row(from_y);
        std::uint8_t* to_row = cell.Get_Row(d + dy);
        for (int dx = -d; dx < trimmed.x2 - trimmed.x1 + d; ++dx) {
            const int from_x = std::clamp(trimmed.x1 + dx, 0, image_w - 1);
            Copy_Pixel(from_row + from_x * from_bytes, from_bytes, to_row + (d + dx) * to_bytes, to_bytes);
        }
    }
}

Surface* SurfaceAtlas::Add_File(const std::string& path, unsigned directory, int flags, int hot_spot_x,
                                int hot_spot_y)
{
    Image image;
    try {
        // A failed load and a thrown Nimbo::Exception both give null. Any other exception
        // propagates.
        if (!image.Load(path, directory))
            return nullptr;
    } catch (const Nimbo::Exception&) {
        return nullptr;
    }
    const int w = static_cast<int>(image.Get_Width());
    const int h = static_cast<int>(image.Get_Height());
    if (image.Get_Bpp() == 32)
        image.Transparent_Pixel_Rebuild(Box2i(0, 0, w, h));
    if (flags & CENTERED) {
        // For example, a 64 x 48 picture with hot-spot (0, 0) moves it to (32, 24). The flag is
        // cleared before Add_Image, which has no meaning for it.
        hot_spot_x += w / 2;
        hot_spot_y += h / 2;
        flags &= ~CENTERED;
    }
    // The view's top-left is the hot-spot, and the whole image is the source.
    return &Add_Image(image, Box2i(hot_spot_x, hot_spot_y, hot_spot_x + w, hot_spot_y + h), Box2i(0, 0, w, h), flags);
}

void SurfaceAtlas::Commit()
{
    // Only dirty pages upload, each just its dirty box. The box is then reset to a default Box2i.
    for (auto& page : mPages)
        if (page->Is_Dirty()) {
            page->texture->Update(page->dirty);
            page->dirty = Box2i();
        }
}
