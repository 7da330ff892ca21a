/*
 * Measures and draws the glyphs of one FreeType face at one size and one transform, into Overlay
 * images. Each Instance owns its own FT_Size, but the face has only one active size, one transform
 * and one glyph slot. So every call that loads a glyph first runs Activate, and the face's mActive
 * records which instance holds the face, so switching is skipped when it already does.
 * Measurements read the glyph slot right after a load, so they hold only until the next load on
 * that face. Drawing into a box hands wrapping and alignment to TextLayout, with Get_Advance as
 * its measure, and Put_Coverage mixes each glyph pixel into the image by render mode.
 */
#include "engine/graphics/font/Instance.h"

#include "engine/core/Log.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/font/TextLayout.h"
#include "engine/graphics/image/Overlay.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// FreeType's 16.16 fixed point.
FT_Fixed To_Fixed(float value)
{
    // Rounds to the nearest 1/65536: 1.0 becomes 65536 and -0.5 becomes -32768, the form
    // FT_Set_Transform takes.
    return static_cast<FT_Fixed>(std::lround(value * 65536.0f));
}

// One pixel of a glyph's coverage put into an image by render mode.
void Put_Coverage(Overlay& overlay, int x, int y, float coverage, const Color& color, int mode)
{
    // Glyph pixels that fall outside the image are dropped here, so callers may draw a glyph
    // partly off the edge.
    if (x < 0 || y < 0 || x >= static_cast<int>(overlay.Get_Width()) || y >= static_cast<int>(overlay.Get_Height()))
        return;
    const float weight = coverage * color.a;
    // Only modes 0 and 3 (and unknown modes) on a 32-bit image write; every other case blends.
    // Writing happens even at zero coverage, so a writing mode overwrites the whole rectangle of
    // the glyph's bitmap and leaves alpha 0 where the glyph has no ink.
    const bool blend = mode == 1 || mode == 2 || mode == 4 || mode == 5 || overlay.Get_Bpp() != 32;
    if (!blend) {
        overlay.Put_Pixel(x, y, Color(color.r, color.g, color.b, weight));
        return;
    }
    if (weight <= 0.0f)
        return;
    const Color old = overlay.Get_Pixel(x, y);
    const float keep = 1.0f - weight;
    // Example: black at coverage 0.5 and alpha 1 over opaque white gives weight 0.5, so rgb 0.5
    // and alpha 0.5 + 1 * 0.5 = 1.
    overlay.Put_Pixel(x, y, Color(old.r * keep + color.r * weight, old.g * keep + color.g * weight,
                                  old.b * keep + color.b * weight, weight + old.a * keep));
}

} // namespace

Instance::Instance(std::shared_ptr<Face> face, int height, float width_scale, const Matrix2f& matrix)
    : mFace(std::move(face)), mMatrix(matrix), mWidthScale(width_scale)
{
    FT_Face handle = mFace->Get_Handle();
    // The requested height is the ascent, and dividing by the face's ascent factor gives the em:
    // 30 / 0.75 = 40 pixels.
    mHeight = static_cast<float>(height) / mFace->Get_Ascent_Factor();
    FT_Size size = nullptr;
    if (FT_New_Size(handle, &size) != 0) {
        Log::Get().Print("Cannot create new size\n");
        // On failure mSize stays null, Is_Ready reports false and the metrics keep their zero
        // defaults; the destructor then does nothing.
        return;
    }
    mSize = size;
    // The new size must be the face's active one first, because FT_Set_Pixel_Sizes sizes whichever
    // size is active.
    Activate();
    const float pixel_width = std::floor(mHeight * mWidthScale);
    const float pixel_height = std::floor(mHeight);
    // Sizes that an FT_UInt cannot carry, and NaN, are refused before the cast; the failure is
    // only logged, and the metrics below are still read.
    if (!(pixel_width >= 0.0f && pixel_width < 65536.0f && pixel_height >= 0.0f && pixel_height < 65536.0f) ||
        FT_Set_Pixel_Sizes(handle, static_cast<FT_UInt>(pixel_width), static_cast<FT_UInt>(pixel_height)) != 0)
        Log::Get().Printf("Cannot set pixel size, %f, %f\n", static_cast<double>(mWidthScale),
                          static_cast<double>(mHeight));

    const FT_Size_Metrics& metrics = mSize->metrics;
    mAscent = static_cast<float>(height);
    mWidth = std::floor(static_cast<float>(metrics.x_ppem));
    // FreeType metrics are 26.6 fixed point, hence the division by 64; the descender is negative,
    // hence labs.
    mDescent = std::floor(static_cast<float>(std::labs(metrics.descender)) / 64.0f);
    // This is whatever ascent plus descent exceeds the em. With ascent 30, descent 10 and y_ppem
    // 40 it is 0, and the total height is 40.
    mInternalLeading = std::ceil(mDescent + mAscent - static_cast<float>(metrics.y_ppem));
    mTotalHeight = std::ceil(mDescent + mAscent + mInternalLeading);
    mCenter = std::floor(mAscent * 0.5f);
    mInterlining = std::ceil(static_cast<float>(std::labs(metrics.height)) / 64.0f);
}

Instance::~Instance()
{
    if (!mSize)
        return;
    // Clearing the face's record stops a later instance at this same address from being taken for
    // the active one and skipping its activation.
    if (mFace->mActive == this)
        mFace->mActive = nullptr;
    FT_Done_Size(mSize);
}

void Instance::Activate()
{
    // The face's single active size and transform are shared by all its instances; this check
    // skips both FreeType calls when this instance already holds them.
    if (mFace->mActive == this)
        return;
    FT_Activate_Size(mSize);
    // The game's matrix has y pointing down; FreeType's points up.
    FT_Matrix matrix;
    matrix.xx = To_Fixed(mMatrix.m00);
    // The off-diagonal terms change sign to turn the matrix between the two y directions.
    matrix.xy = To_Fixed(-mMatrix.m10);
    matrix.yx = To_Fixed(-mMatrix.m01);
    matrix.yy = To_Fixed(mMatrix.m11);
    FT_Set_Transform(mFace->Get_Handle(), &matrix, nullptr);
    mFace->mActive = this;
}

unsigned Instance::Glyph_Index(char16_t c)
{
    FT_Face handle = mFace->Get_Handle();
    unsigned index = FT_Get_Char_Index(handle, c);
    if (index == 0 && c == 160)
        index = FT_Get_Char_Index(handle, 32);
    return index;
}

bool Instance::Load_Glyph(unsigned index)
{
    // Activating first makes the glyph load at this instance's size and matrix, not at those of
    // the last instance used on the face.
    Activate();
    FT_Face handle = mFace->Get_Handle();
    // Outlines wherever the face has them; a face of bitmaps only still
    // draws with its bitmaps.
    if (FT_Load_Glyph(handle, index, FT_LOAD_NO_BITMAP) == 0)
        return true;
    return FT_Load_Glyph(handle, index, FT_LOAD_DEFAULT) == 0;
}

void Instance::Loaded_Dimentions(Box2f& box, Vector2f& advance) const
{
    // This reads the face's single glyph slot, so it is valid only right after Load_Glyph and
    // before any other load on the same face.
    const FT_GlyphSlot slot = mFace->Get_Handle()->glyph;
    advance = Vector2f(static_cast<float>(slot->advance.x) / 64.0f, -static_cast<float>(slot->advance.y) / 64.0f);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox cbox;
        FT_Outline_Get_CBox(&slot->outline, &cbox);
        // FreeType's y points up, so the negated yMax becomes the top (min.y), giving a y-down box
        // around the pen.
        box = Box2f(static_cast<float>(cbox.xMin) / 64.0f, -static_cast<float>(cbox.yMax) / 64.0f,
                    static_cast<float>(cbox.xMax) / 64.0f, -static_cast<float>(cbox.yMin) / 64.0f);
    } else {
        // A bitmap glyph gives its box from its offset, where bitmap_top counts the rows above the
        // baseline.
        const float left = static_cast<float>(slot->bitmap_left);
        const float top = -static_cast<float>(slot->bitmap_top);
        box = Box2f(left, top, left + static_cast<float>(slot->bitmap.width),
                    top + static_cast<float>(slot->bitmap.rows));
    }
}

bool Instance::Exist_Glyph(char16_t character)
{
    return FT_Get_Char_Index(mFace->Get_Handle(), character) != 0;
}

Vector2f Instance::Get_Kerning(char16_t c, char16_t n)
{
    FT_Face handle = mFace->Get_Handle();
    if (!FT_HAS_KERNING(handle))
        return {0.0f, 0.0f};
    const unsigned left = Glyph_Index(c);
    const unsigned right = Glyph_Index(n);
    // Index 0 is the missing glyph, and no kerning is looked up for it.
    if (left == 0 || right == 0)
        return {0.0f, 0.0f};
    // Kerning values are scaled by the active size, so this instance must be the active one.
    Activate();
    FT_Vector delta;
    if (FT_Get_Kerning(handle, left, right, FT_KERNING_DEFAULT, &delta) != 0)
        return {0.0f, 0.0f};
    return {static_cast<float>(delta.x) / 64.0f, -static_cast<float>(delta.y) / 64.0f};
}

void Instance::Get_Dimentions(char16_t c, Box2f& dimentions, Vector2f& advance)
{
    dimentions = Box2f(0.0f, 0.0f, 0.0f, 0.0f);
    advance = Vector2f(0.0f, 0.0f);
    const unsigned index = Glyph_Index(c);
    if (index == 0 || !Load_Glyph(index))
        return;
    Loaded_Dimentions(dimentions, advance);
}

float Instance::Get_Advance(char16_t c)
{
    Box2f box;
    Vector2f advance;
    Get_Dimentions(c, box, advance);
    return advance.x;
}

void Instance::Get_Dimentions(const std::u16string& text, Box2f& dimentions)
{
    bool any = false;
    Box2f all(0.0f, 0.0f, 0.0f, 0.0f);
    Vector2f pen(0.0f, 0.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        Box2f box;
        Vector2f advance;
        Get_Dimentions(text[i], box, advance);
        // Glyphs without ink, such as a space, add no box but still move the pen.
        if (box.max.x > box.min.x && box.max.y > box.min.y) {
            const Box2f placed(pen.x + box.min.x, pen.y + box.min.y, pen.x + box.max.x, pen.y + box.max.y);
            // The first inked glyph starts the union, so the origin is not forced into the box: a
            // line whose glyphs all lie above the baseline keeps max.y below 0.
            if (!any)
                all = placed;
            else
                all = Box2f(std::min(all.min.x, placed.min.x), std::min(all.min.y, placed.min.y),
                            std::max(all.max.x, placed.max.x), std::max(all.max.y, placed.max.y));
            any = true;
        }
        pen = pen + advance;
        if (i + 1 < text.size())
            pen.x += Get_Kerning(text[i], text[i + 1]).x;
    }
    dimentions = all;
}

void Instance::Draw(Overlay& overlay, int render_mode, const Vector2f& position, char16_t c, const Color& color,
                    Vector2f& advance)
{
    advance = Vector2f(0.0f, 0.0f);
    const unsigned index = Glyph_Index(c);
    if (index == 0 || !Load_Glyph(index))
        return;
    const FT_GlyphSlot slot = mFace->Get_Handle()->glyph;
    advance = Vector2f(static_cast<float>(slot->advance.x) / 64.0f, -static_cast<float>(slot->advance.y) / 64.0f);

    // The whole pixel takes the bitmap's origin; the fraction moves the
    // outline before it is rasterised.
    const float px = std::floor(position.x);
    const float py = std::floor(position.y);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // This is the fraction in 26.6 units: x 10.3 gives px 10 and fx lround(19.2) = 19. The y
        // shift is negated for FreeType's upward y.
        const long fx = std::lround((position.x - px) * 64.0f);
        const long fy = std::lround((position.y - py) * 64.0f);
        // The glyph is reloaded into the slot on each call, so this translation does not build up
        // from one draw to the next.
        if (fx != 0 || fy != 0)
            FT_Outline_Translate(&slot->outline, fx, -fy);
    }
    // An outline is rendered into the slot's bitmap, while a bitmap glyph is used as loaded. On
    // failure nothing is drawn, but the advance has already been set.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;

    const FT_Bitmap& bitmap = slot->bitmap;
    const int x0 = static_cast<int>(px) + slot->bitmap_left;
    // bitmap_top counts rows above the baseline, so in a y-down image the top row lies that far
    // above py.
    const int y0 = static_cast<int>(py) - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            float coverage = 0.0f;
            switch (bitmap.pixel_mode) {
            case FT_PIXEL_MODE_MONO:
                // Mono rows pack eight pixels per byte, most significant bit first: column 10
                // reads byte 1 with mask 0x20.
                coverage = (line[column >> 3] & (0x80 >> (column & 7))) ? 1.0f : 0.0f;
                break;
            case FT_PIXEL_MODE_GRAY:
                coverage = static_cast<float>(line[column]) /
                           static_cast<float>(bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255);
                break;
            case FT_PIXEL_MODE_BGRA:
                // Colour bitmaps give only their alpha as coverage; the glyph's own colours are
                // not used.
                coverage = static_cast<float>(line[column * 4 + 3]) / 255.0f;
                break;
            default:
                // Other pixel modes give zero coverage, which draws nothing in a blending mode and
                // transparent pixels in a writing mode.
                coverage = 0.0f;
                break;
            }
            Put_Coverage(overlay, x0 + static_cast<int>(column), y0 + static_cast<int>(row), coverage, color,
                         render_mode);
        }
    }
}

void Instance::Draw(Overlay& overlay, int render_mode, const Vector2f& position, const std::u16string& text,
                    const Color& color)
{
    Vector2f pen = position;
    for (size_t i = 0; i < text.size(); ++i) {
        Vector2f advance;
        Draw(overlay, render_mode, pen, text[i], color, advance);
        pen = pen + advance;
        if (i + 1 < text.size())
            pen.x += Get_Kerning(text[i], text[i + 1]).x;
    }
}

void Instance::Draw(Overlay& overlay, int render_mode, const Box2i& box, const std::u16string& text,
                    const Color& color, HAlign h_align, VAlign v_align)
{
    TextLayout::Metrics metrics;
    metrics.height = mHeight;
    metrics.ascent = mAscent;
    metrics.interlining = mInterlining;
    // The layout measures with Get_Advance and no kerning, and the characters below are drawn
    // without kerning too, so each line keeps the width it was laid out with.
    const TextLayout layout(text, static_cast<float>(box.x2 - box.x1), static_cast<float>(box.y2 - box.y1), metrics,
                            h_align, [this](char16_t c) { return Get_Advance(c); });
    // The layout's baselines are relative to the box top: V_TOP with box.y1 20 and ascent 30 puts
    // the first baseline at 50.
    float baseline = static_cast<float>(box.y1) + layout.Get_First_Baseline(v_align);
    for (const TextLine& line : layout.Get_Lines()) {
        const float x = static_cast<float>(box.x1) + layout.Get_Line_X(line);
        layout.For_Each_Character(line, [&](char16_t c, float dx) {
            Vector2f advance;
            Draw(overlay, render_mode, Vector2f(x + dx, baseline), c, color, advance);
        });
        // Each further line is one interlining lower, the same step the layout used to count how
        // many lines fit.
        baseline += mInterlining;
    }
}
