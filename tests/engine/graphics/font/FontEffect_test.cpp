#include "FontTestSupport.h"
#include "engine/graphics/font/FontEffect.h"
#include "engine/graphics/font/FontEffectRegistry.h"
#include "engine/graphics/font/Instance.h"

#include <cmath>

namespace {

const Color kWhiteClear(1.0f, 1.0f, 1.0f, 0.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// A glyph as a cached font hands it to its effect: white, coverage in
// alpha, here a solid block in a transparent white image.
Image Block(int width, int height, const Box2i& block)
{
    Image image(static_cast<unsigned>(width), static_cast<unsigned>(height), 32);
    image.Clear(kWhiteClear);
    image.Fill(block, kWhite);
    return image;
}

std::unique_ptr<FontEffect> Effect(const char* name)
{
    std::unique_ptr<FontEffect> effect = FontEffectRegistry::Get().Create(name);
    EXPECT_NE(effect, nullptr) << name;
    return effect;
}

int Byte(float v)
{
    return static_cast<int>(std::lround(v * 255.0f));
}

} // namespace

// Every effect of the resource lists exists, asks for its room around the
// glyph and leaves a visible glyph behind.
TEST(FontEffect, EveryNamedEffect)
{
    struct Case
    {
        const char* name;
        float expand;
        bool reflection; // also room below for the mirror image
    };
    const Case cases[] = {
        {"NoneEffect", 0, false},           {"MoneyEffect", 3, false},
        {"MoneyNegativeEffect", 3, false},  {"GiantFontEffect", 4, false},
        {"UltraFontEffect", 4, false},      {"GoldOrangeEffect", 4, false},
        {"WhiteSilverEffect", 2, false},    {"BlackEffect", 0, false},
        {"HalfOrangeEffect", 0, false},     {"SoftBlackBorderEffect", 2, false},
        {"ThinBlackBorderEffect", 0, false}, {"BlackBorderEffect", 0, false},
        {"StrongBlackBorderEffect", 3, false}, {"ReflectiveEffect", 0, true},
        {"SoftSmallBlackBorderEffect", 0, false}, {"IceEffect", 0, true},
        {"TexturedEffect", 0, false},       {"BriefSilverEffect", 0, false},
        {"DetailedGoldEffect", 0, false},   {"DetailedSilverEffect", 0, false},
    };
    EXPECT_EQ(FontEffectRegistry::Get().Get_Names().size(), std::size(cases));
    std::shared_ptr<Instance> instance = Title_Face()->Create_Instance(24);
    for (const Case& c : cases) {
        std::unique_ptr<FontEffect> effect = Effect(c.name);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Get_Color(), kWhite) << c.name;
        Box2f box(0.0f, -20.0f, 10.0f, 0.0f);
        effect->Expand(box);
        const float below = c.reflection ? 20.0f + 2.0f : 0.0f;
        EXPECT_EQ(box.min, Vector2f(-c.expand, -20.0f - c.expand)) << c.name;
        EXPECT_EQ(box.max, Vector2f(10.0f + c.expand, c.expand + below)) << c.name;

        Image glyph = Block(40, 60, Box2i(0, 0, 0, 0));
        Vector2f advance;
        instance->Draw(glyph, 3, Vector2f(8, 28), u'g', effect->Get_Color(), advance);
        const int before = Ink_Count(glyph, 128);
        effect->Apply(glyph);
        EXPECT_GE(Ink_Count(glyph, 128), before * 9 / 10) << c.name;
    }
    EXPECT_EQ(FontEffectRegistry::Get().Create("NoSuchEffect"), nullptr);
}

// An outline grows a black border around the glyph, which keeps its own
// colours (here the money gradient, green at the top to yellow below).
TEST(FontEffect, OutlineGrowsABlackBorder)
{
    const Box2i block(10, 10, 20, 30);
    Image glyph = Block(30, 40, block);
    Effect("MoneyEffect")->Apply(glyph);

    const Box2i ink = Ink_Box(glyph, 64);
    EXPECT_LE(ink.x1, block.x1 - 1);
    EXPECT_LE(ink.y1, block.y1 - 1);
    EXPECT_GE(ink.x2, block.x2 + 1);
    EXPECT_GE(ink.y2, block.y2 + 1);
    for (const auto& [x, y] : {std::pair{9, 20}, std::pair{20, 20}, std::pair{15, 9}, std::pair{15, 30}}) {
        const Color border = glyph.Get_Pixel(x, y);
        EXPECT_GT(border.a, 0.5f) << x << ", " << y;
        EXPECT_LT(border.r + border.g + border.b, 0.1f) << x << ", " << y;
    }
    const Color top = glyph.Get_Pixel(15, block.y1);
    EXPECT_EQ(Byte(top.r), 133);
    EXPECT_EQ(Byte(top.g), 201);
    EXPECT_EQ(Byte(top.b), 9);
    EXPECT_EQ(Byte(top.a), 255);
    // The last row gets 19/20 of the way to the bottom colour.
    const Color bottom = glyph.Get_Pixel(15, block.y2 - 1);
    EXPECT_NEAR(Byte(bottom.r), 133 + (255 - 133) * 19 / 20, 1);
    EXPECT_NEAR(Byte(bottom.g), 201 + (248 - 201) * 19 / 20, 1);
}

// A gradient spans the glyph's visible rows, not the whole image.
TEST(FontEffect, GradientSpansTheVisibleGlyph)
{
    Image glyph = Block(20, 50, Box2i(5, 20, 15, 30));
    Effect("HalfOrangeEffect")->Apply(glyph);
    const Color top = glyph.Get_Pixel(10, 20);
    EXPECT_EQ(Byte(top.r), 255);
    EXPECT_EQ(Byte(top.g), 128);
    EXPECT_EQ(Byte(top.b), 0);
    const Color bottom = glyph.Get_Pixel(10, 29);
    EXPECT_EQ(Byte(bottom.r), 255);
    EXPECT_NEAR(Byte(bottom.g), 242, 1); // 0.5 + 0.5 * 9 / 10
    EXPECT_NEAR(Byte(bottom.b), 230, 1); // 0.9
    // Transparent pixels stay transparent.
    EXPECT_EQ(glyph.Get_Pixel(10, 40).a, 0.0f);
}

// The black effect keeps the coverage and drops the colour.
TEST(FontEffect, BlackKeepsTheCoverage)
{
    std::shared_ptr<Instance> instance = Body_Face()->Create_Instance(20);
    Image glyph = Block(30, 30, Box2i(0, 0, 0, 0));
    Vector2f advance;
    instance->Draw(glyph, 3, Vector2f(5, 22), u'S', kWhite, advance);
    const Image before = glyph;
    Effect("BlackEffect")->Apply(glyph);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const Color c = glyph.Get_Pixel(x, y);
            ASSERT_EQ(c.r + c.g + c.b, 0.0f);
            ASSERT_EQ(c.a, before.Get_Pixel(x, y).a);
        }
}

// A reflection hangs a fading, upside-down copy below the glyph: strongest
// right under it, gone before its full height.
TEST(FontEffect, ReflectionFadesBelowTheGlyph)
{
    Image glyph = Block(20, 50, Box2i(5, 5, 15, 25));
    Effect("ReflectiveEffect")->Apply(glyph);
    EXPECT_EQ(glyph.Get_Pixel(10, 15).a, 1.0f); // the glyph itself is untouched
    const float first = glyph.Get_Pixel(10, 25).a;
    EXPECT_NEAR(first, 0.81f, 0.02f); // 0.9 squared
    float previous = first;
    for (int y = 26; y < 32; ++y) {
        const float a = glyph.Get_Pixel(10, y).a;
        EXPECT_LT(a, previous) << y;
        previous = a;
    }
    EXPECT_EQ(glyph.Get_Pixel(10, 40).a, 0.0f);
    EXPECT_EQ(glyph.Get_Pixel(2, 27).a, 0.0f); // only under the glyph
}
