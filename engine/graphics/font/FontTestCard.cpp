/*
 * A test screen that shows every font effect and text alignment in one frame. The constructor
 * opens three faces, throwing Nimbo::Exception if any is missing. It then makes one 24-pixel
 * sample font per effect over the title face, in kEffectOrder and then any other registered name,
 * plus fonts for labels, body text, the vertical-alignment line and the horizontal-alignment
 * strings, all packing glyphs into one shared atlas. Draw clears to the sky colour and then paints
 * four sections at fixed screen coordinates.
 */
#include "engine/graphics/font/FontTestCard.h"

#include "engine/core/Exception.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/font/FontEffectRegistry.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/surface/SurfaceAtlas.h"

#include <cmath>

namespace {

const Color kSky(0.33f, 0.58f, 0.82f, 1.0f);
const Color kPanel(0.93f, 0.91f, 0.84f, 1.0f);
const Color kRule(1.0f, 1.0f, 1.0f, 0.55f);
const Color kMark(1.0f, 0.25f, 0.2f, 1.0f);

std::shared_ptr<Face> Open_Face(const std::string& path, int directory)
{
    std::shared_ptr<Face> face = Face::Create(path, directory);
    if (!face)
        throw Nimbo::Exception("FontTestCard: cannot open " + path);
    return face;
}

std::u16string Text(const char* ascii)
{
    // Each byte becomes one code unit, which suits the ASCII names and labels it is given.
    return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
}

// Effects in the order they are shown: the ones the game uses most first.
const char* const kEffectOrder[] = {
    "NoneEffect",           "GoldOrangeEffect",      "MoneyEffect",           "MoneyNegativeEffect",
    "GiantFontEffect",      "UltraFontEffect",       "WhiteSilverEffect",     "BlackEffect",
    "HalfOrangeEffect",     "SoftBlackBorderEffect", "ThinBlackBorderEffect", "BlackBorderEffect",
    "StrongBlackBorderEffect", "SoftSmallBlackBorderEffect", "TexturedEffect", "BriefSilverEffect",
    "DetailedGoldEffect",   "DetailedSilverEffect",  "ReflectiveEffect",      "IceEffect",
};

// Holds a no-break space, which the font draws as a space.
const char16_t kParagraph[] =
    u"Flight 208 is circling over the bay. Land it on the runway, park it at the blue gate and "
    u"refuel it before its patience runs out: $1\u00a0250 for a perfect turn-around.";

} // namespace

FontTestCard::FontTestCard(Screen& screen, const std::string& folder, int directory)
    : mScreen(screen), mAtlas(std::make_unique<SurfaceAtlas>(&screen, 1024, 512, true, 0, false, 1))
{
    mTitleFace = Open_Face(folder + "cherry_bomb.otf", directory);
    mBodyFace = Open_Face(folder + "quicksand_bold.ttf", directory);
    mTeenFace = Open_Face(folder + "comic_neue_bold.otf", directory);

    // A listed name that the registry lacks still gets a sample, which the font draws plain.
    for (const char* name : kEffectOrder)
        mSamples.push_back({name, std::make_unique<CachedFontTT>(mTitleFace, 24, 1.0f, 0, name, *mAtlas)});
    // Effects registered beyond the engine's own show too.
    for (const std::string& name : FontEffectRegistry::Get().Get_Names()) {
        bool shown = false;
        // A linear scan over the samples made so far keeps each name to one sample.
        for (const Sample& sample : mSamples)
            shown = shown || sample.name == name;
        if (!shown)
            mSamples.push_back({name, std::make_unique<CachedFontTT>(mTitleFace, 24, 1.0f, 0, name, *mAtlas)});
    }
    mLabel = std::make_unique<CachedFontTT>(mBodyFace, 11, 1.0f, 0, "ThinBlackBorderEffect", *mAtlas);
    mBody = std::make_unique<CachedFontTT>(mBodyFace, 15, 1.0f, 0, "SoftBlackBorderEffect", *mAtlas);
    mTeen = std::make_unique<CachedFontTT>(mTeenFace, 16, 1.0f, 0, "BlackEffect", *mAtlas);
    mMain = std::make_unique<CachedFontTT>(mTitleFace, 20, 1.0f, 0, "GoldOrangeEffect", *mAtlas);
}

FontTestCard::~FontTestCard()
{
    // The fonts' glyphs live in the atlas, so the fonts go first.
    mSamples.clear();
    mLabel.reset();
    mBody.reset();
    mTeen.reset();
    mMain.reset();
}

void FontTestCard::Draw()
{
    // Clearing first paints over the previous frame before the sections draw on top.
    mScreen.Clear(kSky);
    Draw_Effects();
    Draw_String_Alignments();
    Draw_Boxes();
    Draw_Vertical_Alignments();
}

void FontTestCard::Frame(float x1, float y1, float x2, float y2)
{
    // Four rules, clockwise from the top-left corner.
    mScreen.Draw_Line(x1, y1, x2, y1, kRule, false);
    mScreen.Draw_Line(x2, y1, x2, y2, kRule, false);
    mScreen.Draw_Line(x2, y2, x1, y2, kRule, false);
    mScreen.Draw_Line(x1, y2, x1, y1, kRule, false);
}

void FontTestCard::Draw_Effects()
{
    // Four columns of cells: the effect's name, then a sample in it.
    const float cell_w = 197.0f;
    const float cell_h = 58.0f;
    for (size_t i = 0; i < mSamples.size(); ++i) {
        // Sample i sits in column i % 4 and row i / 4; sample 5 is at x = 205, y = 64.
        const float x = 8.0f + cell_w * static_cast<float>(i % 4);
        const float y = 6.0f + cell_h * static_cast<float>(i / 4);
        mLabel->Draw(x + 2.0f, y, Text(mSamples[i].name.c_str()), H_LEFT, V_TOP);
        // The sample's top sits 14 pixels below its label's.
        mSamples[i].font->Draw(x + 4.0f, y + 14.0f, u"Farhops $1,250", H_LEFT, V_TOP);
    }
}

void FontTestCard::Draw_String_Alignments()
{
    // Strings aligned around the red marks: left, centre and right on one
    // baseline, then the vertical alignments on one point each.
    const float y = 318.0f;
    const float xs[3] = {110.0f, 400.0f, 690.0f};
    const HAlign aligns[3] = {H_LEFT, H_CENTER, H_RIGHT};
    const char* names[3] = {"H_LEFT", "H_CENTER", "H_RIGHT"};
    for (int i = 0; i < 3; ++i) {
        // A vertical mark from 24 above to 8 below the baseline and a 120-pixel horizontal one
        // cross at the point each string is aligned to.
        mScreen.Draw_Line(xs[i], y - 24.0f, xs[i], y + 8.0f, kMark, false);
        mScreen.Draw_Line(xs[i] - 60.0f, y, xs[i] + 60.0f, y, kMark, false);
        // V_BASELINE puts each string's baseline on the horizontal mark.
        mMain->Draw(xs[i], y, Text(names[i]), aligns[i], V_BASELINE);
    }
}

void FontTestCard::Draw_Boxes()
{
    // The paragraph in four boxes, one per horizontal alignment.
    const HAlign aligns[4] = {H_LEFT, H_CENTER, H_RIGHT, H_JUSTIFIED};
    const char* names[4] = {"H_LEFT, V_TOP", "H_CENTER, V_TOP", "H_RIGHT, V_TOP", "H_JUSTIFIED, V_TOP"};
    for (int i = 0; i < 4; ++i) {
        // Columns are 197 pixels apart and 186 wide; the last box runs from 601 to 787.
        const int x = 10 + 197 * i;
        const Box2i box(x, 350, x + 186, 480);
        // The frame sits half a pixel outside the box on every side.
        Frame(static_cast<float>(box.x1) - 0.5f, static_cast<float>(box.y1) - 0.5f, static_cast<float>(box.x2) + 0.5f,
              static_cast<float>(box.y2) + 0.5f);
        mLabel->Draw(static_cast<float>(box.x1), static_cast<float>(box.y1) - 20.0f, Text(names[i]), H_LEFT, V_TOP);
        // The same paragraph in each box shows how wrapping, alignment and justification differ.
        mBody->Draw(box, kParagraph, aligns[i], V_TOP);
    }
}

void FontTestCard::Draw_Vertical_Alignments()
{
    // One line per vertical alignment on light panels, with the box's
    // middle marked. V_BASELINE puts the baseline on the box's top edge.
    const VAlign aligns[4] = {V_TOP, V_CENTER, V_BASELINE, V_BOTTOM};
    const char* names[4] = {"V_TOP", "V_CENTER", "V_BASELINE", "V_BOTTOM"};
    for (int i = 0; i < 4; ++i) {
        const int x = 10 + 197 * i;
        // Each panel runs from y 518 to 592, so its middle is at 555.
        const Box2i box(x, 518, x + 186, 592);
        mScreen.Draw_Box(static_cast<float>(box.x1), static_cast<float>(box.y1), static_cast<float>(box.x2),
                         static_cast<float>(box.y2), kPanel, false);
        mLabel->Draw(static_cast<float>(box.x1), static_cast<float>(box.y1) - 32.0f,
                     Text(names[i]), H_LEFT, V_TOP);
        // Centred horizontally, so only the vertical alignment changes from panel to panel.
        mTeen->Draw(box, u"Gate 7: boarding", H_CENTER, aligns[i]);
        // The box's middle: V_CENTER puts the baseline on it.
        const float middle = 0.5f * static_cast<float>(box.y1 + box.y2);
        // A 12-pixel mark at the panel's left edge shows the middle.
        mScreen.Draw_Line(static_cast<float>(box.x1), middle, static_cast<float>(box.x1) + 12.0f, middle, kMark,
                          false);
    }
}
