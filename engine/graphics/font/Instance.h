#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Vector2.h"
#include "engine/graphics/font/TextAlign.h"

#include <memory>
#include <string>

class Face;
class Overlay;
struct FT_SizeRec_;

// A face at one pixel height, width scale and glyph matrix: measures glyphs
// and renders them, alone, as a line or as a text laid out in a box, into
// images. Instances are shared (a cached font holds one) and keep their face.
//
// Metrics, for the requested height h, width scale s and the face's ascent
// factor A: the em is h / A pixels high (Get_Height) and floor(em * s) wide;
// the ascent is h itself, the descent and the interlining come from the
// sized face.
//
// Render modes of the Draw functions, with the glyph's coverage c and the
// colour's alpha a:
//   0  writes the colour with alpha c * a;
//   1, 2  blend the colour over the pixel by c * a (alpha becomes
//         c * a + old * (1 - c * a));
//   3, 4, 5  as 0, 1 and 2 (the caller promises the glyph lies inside).
//   Any other mode counts as 0. A 24-bit image has no alpha to write, so
//   there every mode blends.
// A character the face lacks draws nothing and has no advance, except the
// no-break space (160), which falls back to the space.
class Instance
{
public:
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // Whether the face maps the code to a glyph.
    bool Exist_Glyph(char16_t character);
    // The face's kerning of the pair in pixels, y pointing down; (0, 0) when
    // the face has none for them.
    Vector2f Get_Kerning(char16_t c, char16_t n);

    float Get_WidthScale() const { return mWidthScale; }
    float Get_Height() const { return mHeight; }
    float Get_TotalHeight() const { return mTotalHeight; }
    float Get_Width() const { return mWidth; }
    float Get_Center() const { return mCenter; }
    float Get_Interlining() const { return mInterlining; }
    float Get_Ascent() const { return mAscent; }
    float Get_Descent() const { return mDescent; }
    float Get_InternalLeading() const { return mInternalLeading; }
    const Matrix2f& Get_Matrix() const { return mMatrix; }
    const std::shared_ptr<Face>& Get_Face() const { return mFace; }

    // One glyph with its pen at `position` (on the baseline); `advance`
    // receives the pen's move.
    void Draw(Overlay& overlay, int render_mode, const Vector2f& position, char16_t c, const Color& color,
              Vector2f& advance);
    // A line of text from `position`, kerned.
    void Draw(Overlay& overlay, int render_mode, const Vector2f& position, const std::u16string& text,
              const Color& color);
    // A text laid out in the box (see TextLayout): wrapped, aligned and, for
    // H_JUSTIFIED, stretched; no kerning.
    void Draw(Overlay& overlay, int render_mode, const Box2i& box, const std::u16string& text, const Color& color,
              HAlign h_align, VAlign v_align);

    // The glyph's outline box around its pen position (y down) and its advance.
    void Get_Dimentions(char16_t c, Box2f& dimentions, Vector2f& advance);
    // The box that a kerned line drawn from (0, 0) covers; empty text gives
    // an all-zero box.
    void Get_Dimentions(const std::u16string& text, Box2f& dimentions);
    // The horizontal advance alone, 0 for a missing character.
    float Get_Advance(char16_t c);

private:
    friend class Face;

    Instance(std::shared_ptr<Face> face, int height, float width_scale, const Matrix2f& matrix);
    bool Is_Ready() const { return mSize != nullptr; }

    // Makes this instance's size and matrix the face's current ones.
    void Activate();
    // The glyph for a code, with the no-break space's fallback; 0 for none.
    unsigned Glyph_Index(char16_t c);
    // Loads the glyph into the face's slot; false when it cannot.
    bool Load_Glyph(unsigned index);
    // The loaded glyph's box and advance.
    void Loaded_Dimentions(Box2f& box, Vector2f& advance) const;

    std::shared_ptr<Face> mFace;
    FT_SizeRec_* mSize = nullptr;
    Matrix2f mMatrix;
    float mWidthScale;
    float mHeight = 0.0f;
    float mAscent = 0.0f;
    float mWidth = 0.0f;
    float mDescent = 0.0f;
    float mInternalLeading = 0.0f;
    float mTotalHeight = 0.0f;
    float mCenter = 0.0f;
    float mInterlining = 0.0f;
};
