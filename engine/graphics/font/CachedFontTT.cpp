/*
 * Renders the characters of one sized font face through one font effect on demand, caches each
 * result as a surface in a shared atlas, and draws text by placing those surfaces along a
 * transform. Get_Glyph is the single entry point. A cache hit returns the stored record; a miss
 * measures the glyph, grows its box for the effect, draws it into a reusable scratch image,
 * applies the effect and copies the result into the atlas. Glyph records live in 256 maps chosen
 * by the code's low byte, and kerning values are cached per ordered pair. Width measurement,
 * aligned drawing and box layout through TextLayout all use the same cached advances and kerning.
 */
#include "engine/graphics/font/CachedFontTT.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/font/FontEffect.h"
#include "engine/graphics/font/FontEffectRegistry.h"
#include "engine/graphics/font/Instance.h"
#include "engine/graphics/font/TextLayout.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/graphics/surface/SurfaceAtlas.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace {

// Each missing character is reported once per run, whichever font misses it.
void Log_Missing_Character(char16_t code)
{
    // One bit per possible char16_t value, shared by every font and kept for the life of the
    // program.
    static std::bitset<65536> logged;
    if (logged.test(code))
        return;
    logged.set(code);
    Log::Get().Printf("Missing character: %d\n", static_cast<int>(code));
}

std::shared_ptr<Instance> Sized_Instance(const std::shared_ptr<Face>& face, int height, float width_scale,
                                         const Matrix2f& matrix)
{
    if (!face)
        throw Nimbo::Exception("CachedFontTT: no face");
    std::shared_ptr<Instance> instance = face->Create_Instance(height, width_scale, matrix);
    if (!instance)
        throw Nimbo::Exception("Cannot create new size");
    return instance;
}

std::unique_ptr<FontEffect> Named_Effect(const std::string& name)
{
    // An unknown name is logged and replaced by NoneEffect; if even that is not registered, the
    // constructor below falls back to a plain FontEffect.
    std::unique_ptr<FontEffect> effect = FontEffectRegistry::Get().Create(name);
    if (!effect) {
        Log::Get().Printf("CachedFontTT: unknown font effect %s, drawing without one\n", name.c_str());
        effect = FontEffectRegistry::Get().Create("NoneEffect");
    }
    return effect;
}

// The transform moved by (dx, dy) along its own axes.
Transform Moved_Along(const Transform& t, float dx, float dy)
{
    Transform moved = t;
    const Matrix3f& m = t.Get_Matrix();
    // Moves along the matrix's x and y axes: with m00 = m11 = 2 and the other terms 0, (dx, dy) =
    // (3, 1) moves by (6, 2).
    moved.Move(dx * m.m00 + dy * m.m10, dx * m.m01 + dy * m.m11);
    return moved;
}

Transform At(float x, float y)
{
    Transform t;
    t.Move(x, y);
    return t;
}

} // namespace

// Resolves the face to a sized instance and the effect name to an effect, then delegates;
// Sized_Instance throws when the face or the instance is missing.
CachedFontTT::CachedFontTT(std::shared_ptr<Face> face, int height, float width_scale, int extra_kerning,
                           const std::string& effect, SurfaceAtlas& atlas, const Matrix2f& matrix)
    : CachedFontTT(Sized_Instance(face, height, width_scale, matrix), Named_Effect(effect), atlas, extra_kerning)
{
}

CachedFontTT::CachedFontTT(std::shared_ptr<Instance> instance, std::unique_ptr<FontEffect> effect,
                           SurfaceAtlas& atlas, int extra_kerning)
    : mInstance(std::move(instance)), mEffect(std::move(effect)), mAtlas(atlas), mExtraKerning(extra_kerning)
{
    if (!mInstance)
        throw Nimbo::Exception("CachedFontTT: no face");
    if (!mEffect)
        mEffect = std::make_unique<FontEffect>();
    // Begin is called once, when the font is built, before any glyph is made.
    mEffect->Begin();
}

CachedFontTT::~CachedFontTT() = default;

void CachedFontTT::Clear()
{
    // Drops every cached glyph record, so pointers from Get_Glyph must not be used afterwards;
    // mAtlas is not touched here.
    for (auto& map : mGlyphs)
        map.clear();
}

int CachedFontTT::Get_Glyph_Count() const
{
    size_t count = 0;
    for (const auto& map : mGlyphs)
        count += map.size();
    return static_cast<int>(count);
}

bool CachedFontTT::Is_Visible(char16_t unicode)
{
    // A cached glyph is visible without asking the instance. Code 160 (no-break space) counts as
    // visible when a space glyph exists.
    if (mGlyphs[unicode & 0xff].count(unicode))
        return true;
    return mInstance->Exist_Glyph(unicode) || (unicode == 160 && mInstance->Exist_Glyph(32));
}

float CachedFontTT::Get_Interlining() const { return mInstance->Get_Interlining(); }
float CachedFontTT::Get_Height() const { return mInstance->Get_Height(); }
float CachedFontTT::Get_Width() const { return mInstance->Get_Width(); }
float CachedFontTT::Get_Ascent() const { return mInstance->Get_Ascent(); }
float CachedFontTT::Get_Descent() const { return mInstance->Get_Descent(); }
float CachedFontTT::Get_InternalLeading() const { return mInstance->Get_InternalLeading(); }
float CachedFontTT::Get_Center() const { return mInstance->Get_Center(); }
float CachedFontTT::Get_TotalHeight() const { return mInstance->Get_TotalHeight(); }

const CachedFontTT::Glyph* CachedFontTT::Get_Glyph(char16_t code)
{
    // The bucket is picked by the low byte: 'A' (0x41) and U+0141 share bucket 0x41.
    auto& map = mGlyphs[code & 0xff];
    const auto found = map.find(code);
    if (found != map.end())
        return &found->second;
    // Missing glyphs are not cached, so each request asks the instance again, though the log line
    // appears only once.
    if (!mInstance->Exist_Glyph(code)) {
        // Code 160 borrows the space glyph, which is cached only under 32.
        if (code == 160)
            return Get_Glyph(32);
        Log_Missing_Character(code);
        return nullptr;
    }
    return &Make_Glyph(code);
}

const CachedFontTT::Glyph& CachedFontTT::Make_Glyph(char16_t code)
{
    Box2f box;
    Vector2f advance;
    // The box comes from the instance, and the effect then enlarges it for what it draws beyond
    // the glyph.
    mInstance->Get_Dimentions(code, box, advance);
    mEffect->Prepare_Character(code);
    mEffect->Expand(box);
    // One pixel for the anti-aliased edge, and a working margin beyond it:
    // effects that spread (grow, blur) would otherwise meet the image's edge
    // and darken against the transparent black they find outside it. The
    // atlas trims whatever stays empty.
    const float margin = 1.0f + WORK_MARGIN;
    box.min.x -= margin;
    box.min.y -= margin;
    box.max.x += margin;
    box.max.y += margin;
    // Rounded outward to whole pixels: a box from -3.3 to 10.6 gives left -4 and width 11 - (-4) =
    // 15. An empty box still gets a 1×1 image.
    const int left = static_cast<int>(std::floor(box.min.x));
    const int top = static_cast<int>(std::floor(box.min.y));
    const int width = std::max(static_cast<int>(std::ceil(box.max.x)) - left, 1);
    const int height = std::max(static_cast<int>(std::ceil(box.max.y)) - top, 1);

    // The atlas copies up to its border's width of pixels beyond the area
    // into the cell's ring, so those must be clear too, not left over from
    // an earlier glyph.
    const int border = mAtlas.Get_Border();
    const unsigned need_w = static_cast<unsigned>(width + border);
    const unsigned need_h = static_cast<unsigned>(height + border);
    // The scratch image only ever grows, and each glyph uses its top-left corner.
    if (mScratch.Get_Width() < need_w || mScratch.Get_Height() < need_h)
        mScratch.Init(std::max(mScratch.Get_Width(), need_w), std::max(mScratch.Get_Height(), need_h), 32);
    // Only the area plus the border ring is cleared, e.g. 17×17 for a 15×15 glyph with a border of
    // 2.
    mScratch.Fill(Box2i(0, 0, static_cast<int>(need_w), static_cast<int>(need_h)), Color(1.0f, 1.0f, 1.0f, 0.0f));

    const Box2i area(0, 0, width, height);
    Overlay glyph = mScratch.Create_Overlay(area);
    Vector2f pen_move;
    // The offset (-left, -top) moves the box's top-left corner to the image origin, so the whole
    // grown box fits in the area.
    mInstance->Draw(glyph, 3, Vector2f(static_cast<float>(-left), static_cast<float>(-top)), code,
                    mEffect->Get_Color(), pen_move);
    mEffect->Apply(glyph);
    // Filtered edges fade into the glyph's own colour, not into white.
    glyph.Transparent_Pixel_Rebuild(area);

    // Each glyph is committed to the atlas as soon as it is added.
    Surface& surface = mAtlas.Add_Image(mScratch, Box2i(-left, -top, -left + width, -top + height), area, 0);
    mAtlas.Commit();
    // The stored advance includes the font's extra kerning, so every width and pen step below
    // carries it once per glyph.
    const Glyph record{&surface, advance.x + static_cast<float>(mExtraKerning)};
    return mGlyphs[code & 0xff].emplace(code, record).first->second;
}

float CachedFontTT::Get_Kerning_X(char16_t c, char16_t n)
{
    // Packs the ordered pair into one key: ('A', 'V') gives 0x00410056, distinct from ('V', 'A').
    const std::uint32_t key = (static_cast<std::uint32_t>(c) << 16) | n;
    const auto found = mKerning.find(key);
    if (found != mKerning.end())
        return found->second;
    const float kerning = mInstance->Get_Kerning(c, n).x;
    mKerning.emplace(key, kerning);
    return kerning;
}

float CachedFontTT::Get_Advance(char16_t c)
{
    const Glyph* glyph = Get_Glyph(c);
    return glyph ? glyph->advance : 0.0f;
}

float CachedFontTT::Get_Text_Width(const std::u16string& text)
{
    float width = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        // A missing character adds neither advance nor kerning. Kerning with the next character is
        // added even if that one is missing. "AV" sums advance(A) + kerning(A, V) + advance(V).
        const Glyph* glyph = Get_Glyph(text[i]);
        if (!glyph)
            continue;
        if (i + 1 < text.size())
            width += Get_Kerning_X(text[i], text[i + 1]);
        width += glyph->advance;
    }
    return width;
}

void CachedFontTT::Draw(float x, float y, char16_t wc, float& desp)
{
    Draw(At(x, y), wc, desp);
}

void CachedFontTT::Draw(const Transform& t, char16_t wc, float& desp)
{
    // desp is zero for a missing character, so a caller advancing its pen by it stays put.
    desp = 0.0f;
    const Glyph* glyph = Get_Glyph(wc);
    if (!glyph)
        return;
    glyph->surface->Draw(t);
    desp = glyph->advance;
}

void CachedFontTT::Draw(const Transform& t, const std::u16string& text, HAlign halign, VAlign valign)
{
    float dx = 0.0f;
    // Offsets are floored to whole pixels: a 41-pixel line centred gives floor(-20.5) = -21.
    if (halign == H_CENTER)
        dx = std::floor(-Get_Text_Width(text) / 2.0f);
    else if (halign == H_RIGHT)
        dx = std::floor(-Get_Text_Width(text));
    float dy = 0.0f;
    // Vertical alignment shifts the pen along the transform's y axis; alignments not listed leave
    // it at 0.
    switch (valign) {
    case V_TOP:
        dy = std::floor(Get_InternalLeading() + Get_Ascent());
        break;
    case V_CENTER:
        dy = std::floor(Get_Center());
        break;
    case V_BOTTOM:
        dy = std::floor(-Get_Descent());
        break;
    default:
        break;
    }
    // The pen adds advances and kerning the same way Get_Text_Width sums them, so the drawn line
    // spans the width used for alignment.
    float pen = dx;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = Get_Glyph(text[i]);
        if (!glyph)
            continue;
        glyph->surface->Draw(Moved_Along(t, pen, dy));
        pen += glyph->advance;
        if (i + 1 < text.size())
            pen += Get_Kerning_X(text[i], text[i + 1]);
    }
}

void CachedFontTT::Draw(float x, float y, const std::u16string& text, HAlign halign, VAlign valign)
{
    Draw(At(x, y), text, halign, valign);
}

void CachedFontTT::Draw(const Vector2f& v, const std::u16string& text, HAlign halign, VAlign valign)
{
    Draw(At(v.x, v.y), text, halign, valign);
}

namespace {

TextLayout::Metrics Layout_Metrics(const CachedFontTT& font)
{
    TextLayout::Metrics metrics;
    // Only height, ascent and interlining are given to the layout.
    metrics.height = font.Get_Height();
    metrics.ascent = font.Get_Ascent();
    metrics.interlining = font.Get_Interlining();
    return metrics;
}

} // namespace

void CachedFontTT::Draw(const Transform& t, const Box2i& box, const std::u16string& text, HAlign halign,
                        VAlign valign)
{
    // TextLayout gets the box's width and height and measures with Get_Advance, which builds any
    // glyph not yet cached.
    const TextLayout layout(text, static_cast<float>(box.x2 - box.x1), static_cast<float>(box.y2 - box.y1),
                            Layout_Metrics(*this), halign, [this](char16_t c) { return Get_Advance(c); });
    // Lines start at the first baseline the layout gives for valign, below the box top, and step
    // down one interlining per line.
    float baseline = static_cast<float>(box.y1) + layout.Get_First_Baseline(valign);
    for (const TextLine& line : layout.Get_Lines()) {
        const float x = static_cast<float>(box.x1) + layout.Get_Line_X(line);
        layout.For_Each_Character(line, [&](char16_t c, float dx) {
            if (const Glyph* glyph = Get_Glyph(c))
                glyph->surface->Draw(Moved_Along(t, x + dx, baseline));
        });
        baseline += Get_Interlining();
    }
}

void CachedFontTT::Draw(const Box2i& box, const std::u16string& text, HAlign halign, VAlign valign)
{
    // The identity transform puts the box in untransformed coordinates.
    Draw(Transform::Get_Identity(), box, text, halign, valign);
}

int CachedFontTT::Get_Line_Count(const std::u16string& text, float width, HAlign halign)
{
    // An unbounded height keeps every line, so the count is not cut short by any box.
    const TextLayout layout(text, width, TextLayout::UNBOUNDED, Layout_Metrics(*this), halign,
                            [this](char16_t c) { return Get_Advance(c); });
    return static_cast<int>(layout.Get_Lines().size());
}

float CachedFontTT::Get_Block_Height(const std::u16string& text, float width, HAlign halign)
{
    // Lines times interlining: 3 lines at an interlining of 18 give 54.
    return static_cast<float>(Get_Line_Count(text, width, halign)) * Get_Interlining();
}
