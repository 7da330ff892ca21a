#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/graphics/font/TextAlign.h"
#include "engine/graphics/image/Image.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class Face;
class FontEffect;
class Instance;
class Surface;
class SurfaceAtlas;

// A font for on-screen text: each character is rendered once, on first use,
// through the font's effect, packed into an atlas and from then on drawn as
// a sprite whose hot-spot is the pen position on the baseline.
//
// Text is drawn with a transform (position, scale, rotation, colour): a
// string by its alignment around the transform's origin, or laid out in a
// box (wrapped at blanks and line feeds, aligned, justified for H_JUSTIFIED;
// see TextLayout). Characters the face lacks are skipped, each logged once
// per run ("Missing character: %d"); the no-break space draws as a space.
class CachedFontTT
{
public:
    // The font the resource list describes: the face at `height` pixels of
    // ascent, `width_scale`, the named effect (an unknown name is logged and
    // draws plain), glyphs packed into `atlas`, `extra_kerning` pixels
    // added to every advance. Throws Nimbo::Exception when the face is
    // missing or cannot be sized.
    CachedFontTT(std::shared_ptr<Face> face, int height, float width_scale, int extra_kerning,
                 const std::string& effect, SurfaceAtlas& atlas, const Matrix2f& matrix = Get_Matrix2fIdentity());
    // The same over an instance that already exists; a null effect draws plain.
    CachedFontTT(std::shared_ptr<Instance> instance, std::unique_ptr<FontEffect> effect, SurfaceAtlas& atlas,
                 int extra_kerning);
    ~CachedFontTT();
    CachedFontTT(const CachedFontTT&) = delete;
    CachedFontTT& operator=(const CachedFontTT&) = delete;

    // Forgets every glyph; they are made again on next use (their old atlas
    // cells stay taken).
    void Clear();
    // Whether the character has a glyph or could get one.
    bool Is_Visible(char16_t unicode);

    float Get_Interlining() const;
    float Get_Height() const;
    float Get_Width() const;
    float Get_Ascent() const;
    float Get_Descent() const;
    float Get_InternalLeading() const;
    float Get_Center() const;
    float Get_TotalHeight() const;

    // One glyph with its pen at (x, y) or at the transform's origin; `desp`
    // receives its advance, 0 when the character has no glyph.
    void Draw(float x, float y, char16_t wc, float& desp);
    void Draw(const Transform& t, char16_t wc, float& desp);
    // A string aligned around the transform's origin (or the point):
    // H_CENTER starts at floor(-width / 2), H_RIGHT at floor(-width);
    // V_TOP puts the top of the line there, V_CENTER its middle,
    // V_BASELINE its baseline and V_BOTTOM its lowest descent.
    void Draw(const Transform& t, const std::u16string& text, HAlign halign, VAlign valign);
    void Draw(float x, float y, const std::u16string& text, HAlign halign, VAlign valign);
    void Draw(const Vector2f& v, const std::u16string& text, HAlign halign, VAlign valign);

    // A text laid out in a box given in the transform's coordinates.
    void Draw(const Transform& t, const Box2i& box, const std::u16string& text, HAlign halign, VAlign valign);
    void Draw(const Box2i& box, const std::u16string& text, HAlign halign, VAlign valign);

    // The advances and kerning of the characters that have glyphs.
    float Get_Text_Width(const std::u16string& text);
    // Lines the text takes when wrapped at `width`, and their height (lines
    // times the interlining): the size of a text block.
    int Get_Line_Count(const std::u16string& text, float width, HAlign halign = H_LEFT);
    float Get_Block_Height(const std::u16string& text, float width, HAlign halign = H_LEFT);

    Instance& Get_Instance() const { return *mInstance; }
    FontEffect& Get_Effect() const { return *mEffect; }
    int Get_Extra_Kerning() const { return mExtraKerning; }
    // Glyphs made so far.
    int Get_Glyph_Count() const;

private:
    // Clear pixels around each glyph beyond what its effect asks for.
    static constexpr float WORK_MARGIN = 3.0f;

    struct Glyph
    {
        Surface* surface;
        float advance;
    };

    // The glyph of a code, made on first use; null when the face lacks it.
    const Glyph* Get_Glyph(char16_t code);
    const Glyph& Make_Glyph(char16_t code);
    float Get_Kerning_X(char16_t c, char16_t n);
    // The glyph's advance for layout, 0 when it has none.
    float Get_Advance(char16_t c);

    std::shared_ptr<Instance> mInstance;
    std::unique_ptr<FontEffect> mEffect;
    SurfaceAtlas& mAtlas;
    int mExtraKerning;
    // Glyphs by the low byte of their code, then by the code.
    std::array<std::map<char16_t, Glyph>, 256> mGlyphs;
    std::unordered_map<std::uint32_t, float> mKerning;
    Image mScratch;
};
