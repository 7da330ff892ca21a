#include "../screen/ScreenFixture.h"
#include "FontTestSupport.h"
#include "engine/core/Exception.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/font/FontEffect.h"
#include "engine/graphics/font/Instance.h"
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "support/TestHome.h"

#include <cmath>

namespace {

// Fonts on the offscreen screen, their glyphs in an atlas with point
// filtering so that drawn pixels are the glyphs' own.
class CachedFontTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        mAtlas = std::make_unique<SurfaceAtlas>(mScreen.get(), 512, 512, true, 0, false, 0);
    }
    void TearDown() override
    {
        mFonts.clear();
        mAtlas.reset();
    }

    CachedFontTT& Font(std::shared_ptr<Face> face, int height, const char* effect = "NoneEffect", int kerning = 0)
    {
        mFonts.push_back(std::make_unique<CachedFontTT>(std::move(face), height, 1.0f, kerning, effect, *mAtlas));
        return *mFonts.back();
    }

    // The frame's pixels that differ from the background.
    Box2i Ink(const Image& frame) const
    {
        Box2i box(1 << 30, 1 << 30, -(1 << 30), -(1 << 30));
        const Rgb background = Rgb::Of(kBackground);
        for (int y = 0; y < static_cast<int>(frame.Get_Height()); ++y)
            for (int x = 0; x < static_cast<int>(frame.Get_Width()); ++x)
                if (!Pixel_At(frame, x, y).Near(background, 8)) {
                    box.x1 = std::min(box.x1, x);
                    box.y1 = std::min(box.y1, y);
                    box.x2 = std::max(box.x2, x + 1);
                    box.y2 = std::max(box.y2, y + 1);
                }
        return box;
    }

    // The frame after `draw`, on a fresh background.
    template <typename Draw>
    Image Drawn(Draw draw)
    {
        mScreen->Clear(kBackground);
        draw();
        return Frame();
    }

    static bool Same_Pixels(const Image& a, const Image& b)
    {
        const size_t size = static_cast<size_t>(a.Get_Pitch()) * a.Get_Height();
        return a.Get_Width() == b.Get_Width() && a.Get_Height() == b.Get_Height() &&
               std::equal(a.Get_Pixels(), a.Get_Pixels() + size, b.Get_Pixels());
    }

    std::unique_ptr<SurfaceAtlas> mAtlas;
    std::vector<std::unique_ptr<CachedFontTT>> mFonts;
};

int Occurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

} // namespace

// Every alignment of a string is the plain left-and-baseline drawing moved
// by whole pixels: H_CENTER at x starts at x + floor(-width / 2).
TEST_F(CachedFontTest, StringAlignments)
{
    CachedFontTT& font = Font(Body_Face(), 15);
    const std::u16string text = u"Gate 12";
    const float width = font.Get_Text_Width(text);
    ASSERT_GT(width, 30.0f);
    struct Case
    {
        HAlign h;
        VAlign v;
        float dx, dy;
    };
    const Case cases[] = {
        {H_CENTER, V_BASELINE, std::floor(-width / 2.0f), 0.0f},
        {H_RIGHT, V_BASELINE, std::floor(-width), 0.0f},
        {H_JUSTIFIED, V_BASELINE, 0.0f, 0.0f},
        {H_LEFT, V_TOP, 0.0f, std::floor(font.Get_InternalLeading() + font.Get_Ascent())},
        {H_LEFT, V_CENTER, 0.0f, std::floor(font.Get_Center())},
        {H_LEFT, V_BOTTOM, 0.0f, std::floor(-font.Get_Descent())},
    };
    for (const Case& c : cases) {
        const Image aligned = Drawn([&] { font.Draw(100.0f, 50.0f, text, c.h, c.v); });
        const Image plain = Drawn([&] { font.Draw(100.0f + c.dx, 50.0f + c.dy, text, H_LEFT, V_BASELINE); });
        EXPECT_TRUE(Same_Pixels(aligned, plain)) << c.h << ", " << c.v;
    }
    // The text really is there, its baseline at y.
    const Box2i ink = Ink(Drawn([&] { font.Draw(100.0f, 50.0f, text, H_CENTER, V_BASELINE); }));
    EXPECT_NEAR(ink.x1, 100 + std::floor(-width / 2.0f), 2);
    EXPECT_NEAR(ink.x2, 100 + std::floor(-width / 2.0f) + width, 3);
    EXPECT_LE(ink.y2, 50 + 5);
    EXPECT_GE(ink.y2, 50);
}

// A string's width is its advances plus the face's kerning pairs; the font's
// extra kerning widens every advance.
TEST_F(CachedFontTest, WidthWithKerning)
{
    CachedFontTT& plain = Font(Title_Face(), 20);
    CachedFontTT& spaced = Font(Title_Face(), 20, "NoneEffect", 2);
    float l = 0.0f, t = 0.0f;
    plain.Draw(0.0f, 0.0f, u'L', l);
    plain.Draw(0.0f, 0.0f, u'T', t);
    EXPECT_GT(l, 5.0f);
    EXPECT_FLOAT_EQ(plain.Get_Text_Width(u"LT"), l + t - 3.0f);
    EXPECT_FLOAT_EQ(plain.Get_Text_Width(u"TL"), l + t);
    EXPECT_FLOAT_EQ(spaced.Get_Text_Width(u"LT"), l + t + 4.0f - 3.0f);

    // The kerned pair is drawn closer: T's ink starts 3 pixels further left.
    const Box2i pair = Ink(Drawn([&] { plain.Draw(100.0f, 100.0f, u"LT", H_LEFT, V_BASELINE); }));
    const Box2i apart = Ink(Drawn([&] {
        plain.Draw(100.0f, 100.0f, u"L", H_LEFT, V_BASELINE);
        plain.Draw(100.0f + l, 100.0f, u"T", H_LEFT, V_BASELINE);
    }));
    EXPECT_EQ(pair.x2, apart.x2 - 3);
}

// A no-break space draws as a space; a character the face lacks is skipped
// without advancing, and logged the first time only.
TEST_F(CachedFontTest, NoBreakSpaceAndMissingCharacters)
{
    CachedFontTT& font = Font(Title_Face(), 20);
    EXPECT_FLOAT_EQ(font.Get_Text_Width(u"a\u00a0b"), font.Get_Text_Width(u"a b"));
    EXPECT_TRUE(font.Is_Visible(u'\u00a0'));
    EXPECT_TRUE(font.Is_Visible(u'a'));
    EXPECT_FALSE(font.Is_Visible(u'\u4e01'));

    EXPECT_FLOAT_EQ(font.Get_Text_Width(u"a\u4e01b"), font.Get_Text_Width(u"ab"));
    const Image skipped = Drawn([&] { font.Draw(50.0f, 50.0f, u"a\u4e01b", H_LEFT, V_BASELINE); });
    const Image without = Drawn([&] { font.Draw(50.0f, 50.0f, u"ab", H_LEFT, V_BASELINE); });
    EXPECT_TRUE(Same_Pixels(skipped, without));
    float desp = 1.0f;
    font.Draw(0.0f, 0.0f, u'\u4e01', desp);
    EXPECT_EQ(desp, 0.0f);

    // Another font missing it does not log it again.
    Font(Body_Face(), 12).Get_Text_Width(u"\u4e01");
    EXPECT_EQ(Occurrences(TestHome::Read_Log(), "Missing character: 19969\n"), 1);
}

// Glyphs fill the atlas's pages and go on into new ones; those on the first
// page still draw. Clearing the cache makes them again, in new cells.
TEST_F(CachedFontTest, GlyphCacheGrowsAcrossPages)
{
    mAtlas = std::make_unique<SurfaceAtlas>(mScreen.get(), 64, 64, true, 0, false, 0);
    CachedFontTT& font = Font(Title_Face(), 24);
    std::u16string alphabet;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        alphabet += c;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        alphabet += c;
    font.Get_Text_Width(alphabet);
    EXPECT_EQ(font.Get_Glyph_Count(), 52);
    const int pages = mAtlas->Get_Page_Count();
    EXPECT_GE(pages, 4);
    // Repeated use makes nothing new.
    font.Get_Text_Width(alphabet);
    EXPECT_EQ(mAtlas->Get_Page_Count(), pages);

    const Box2i first = Ink(Drawn([&] { font.Draw(100.0f, 100.0f, u"A", H_LEFT, V_BASELINE); }));
    const Box2i last = Ink(Drawn([&] { font.Draw(100.0f, 100.0f, u"z", H_LEFT, V_BASELINE); }));
    EXPECT_GT(first.x2 - first.x1, 8);
    EXPECT_GT(first.y2 - first.y1, 10);
    EXPECT_GT(last.x2 - last.x1, 6);
    // Both on the baseline (neither has a descender).
    EXPECT_NEAR(first.y2, 100, 1);
    EXPECT_NEAR(last.y2, 100, 1);

    const Image before = Drawn([&] { font.Draw(100.0f, 100.0f, u"Az", H_LEFT, V_BASELINE); });
    font.Clear();
    EXPECT_EQ(font.Get_Glyph_Count(), 0);
    const Image after = Drawn([&] { font.Draw(100.0f, 100.0f, u"Az", H_LEFT, V_BASELINE); });
    EXPECT_EQ(font.Get_Glyph_Count(), 2);
    EXPECT_TRUE(Same_Pixels(before, after));
    // The cells of the cleared glyphs stay taken: the alphabet again needs
    // pages of its own.
    font.Get_Text_Width(alphabet);
    EXPECT_GT(mAtlas->Get_Page_Count(), pages + pages / 2);
}

// Text follows the transform: scaled, it covers twice the width; turned a
// quarter, it runs down the screen.
TEST_F(CachedFontTest, DrawsAlongTheTransform)
{
    CachedFontTT& font = Font(Body_Face(), 15);
    const std::u16string text = u"Runway 3";
    const float width = font.Get_Text_Width(text);

    Transform scaled;
    scaled.Scale(2.0f);
    scaled.Move(200.0f, 200.0f);
    const Box2i big = Ink(Drawn([&] { font.Draw(scaled, text, H_RIGHT, V_BASELINE); }));
    EXPECT_NEAR(big.x2, 200, 6);
    EXPECT_NEAR(big.x2 - big.x1, 2.0f * width, 8.0f);

    Transform turned;
    turned.Rotate(90.0f);
    turned.Move(300.0f, 100.0f);
    const Box2i down = Ink(Drawn([&] { font.Draw(turned, text, H_LEFT, V_BASELINE); }));
    EXPECT_GT(down.y2 - down.y1, 3 * (down.x2 - down.x1));
    EXPECT_NEAR(down.y1, 100, 3);
    EXPECT_NEAR(down.y2 - down.y1, width, 4.0f);

    // The transform's colour tints the glyphs: white letters tinted black
    // only ever darken the frame.
    Transform tinted;
    tinted.Move(100.0f, 400.0f);
    tinted.Modulate_Color(Color(0.0f, 0.0f, 0.0f, 1.0f));
    const Image dark = Drawn([&] { font.Draw(tinted, u"Hangar", H_LEFT, V_BASELINE); });
    const Box2i letters = Ink(dark);
    ASSERT_LT(letters.x1, letters.x2);
    const Rgb background = Rgb::Of(kBackground);
    for (int y = letters.y1; y < letters.y2; ++y)
        for (int x = letters.x1; x < letters.x2; ++x) {
            const Rgb pixel = Pixel_At(dark, x, y);
            ASSERT_LE(pixel.r, background.r + 2);
            ASSERT_LE(pixel.g, background.g + 2);
            ASSERT_LE(pixel.b, background.b + 2);
        }
}

// Text in a box: the first baseline of a top-aligned box is its top plus
// the ascent, and each line after it an interlining lower.
TEST_F(CachedFontTest, TextInABox)
{
    CachedFontTT& font = Font(Body_Face(), 15);
    const Box2i box(100, 100, 300, 300);
    const Image boxed = Drawn([&] { font.Draw(box, u"Tower\nHangar", H_LEFT, V_TOP); });
    const Image lines = Drawn([&] {
        font.Draw(100.0f, 100.0f + font.Get_Ascent(), u"Tower", H_LEFT, V_BASELINE);
        font.Draw(100.0f, 100.0f + font.Get_Ascent() + font.Get_Interlining(), u"Hangar", H_LEFT, V_BASELINE);
    });
    EXPECT_TRUE(Same_Pixels(boxed, lines));

    // Right-aligned lines end at the box's right edge.
    const Box2i right = Ink(Drawn([&] { font.Draw(box, u"Tower", H_RIGHT, V_TOP); }));
    EXPECT_NEAR(right.x2, 300, 2);

    const std::u16string paragraph = u"Airplanes that wait too long leave in anger and cost you points.";
    const int lines_in_150 = font.Get_Line_Count(paragraph, 150.0f);
    EXPECT_GE(lines_in_150, 3);
    EXPECT_FLOAT_EQ(font.Get_Block_Height(paragraph, 150.0f), lines_in_150 * font.Get_Interlining());
    EXPECT_EQ(font.Get_Line_Count(paragraph, 2000.0f), 1);
}

TEST_F(CachedFontTest, UnknownEffectDrawsPlain)
{
    CachedFontTT& unknown = Font(Body_Face(), 15, "NoSuchEffect");
    CachedFontTT& plain = Font(Body_Face(), 15, "NoneEffect");
    EXPECT_NE(TestHome::Read_Log().find("CachedFontTT: unknown font effect NoSuchEffect"), std::string::npos);
    const Image a = Drawn([&] { unknown.Draw(50.0f, 50.0f, u"Fuel", H_LEFT, V_BASELINE); });
    const Image b = Drawn([&] { plain.Draw(50.0f, 50.0f, u"Fuel", H_LEFT, V_BASELINE); });
    EXPECT_TRUE(Same_Pixels(a, b));
}

TEST_F(CachedFontTest, NeedsAFace)
{
    EXPECT_THROW(CachedFontTT(std::shared_ptr<Face>(), 15, 1.0f, 0, "NoneEffect", *mAtlas), Nimbo::Exception);
}
