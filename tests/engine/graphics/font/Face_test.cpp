#include "FontTestSupport.h"
#include "engine/core/System.h"
#include "engine/graphics/font/Instance.h"
#include "engine/platform/Platform.h"
#include "support/TestHome.h"

#include <fstream>

namespace {

Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

TEST(Face, FacesThatCannotBeOpened)
{
    const std::string folder = TestHome::Make_Folder("not_fonts");
    std::ofstream(folder + "notes.ttf") << "this is no font at all";
    std::ofstream(folder + "empty.ttf");

    EXPECT_EQ(Face::Create(folder + "missing.ttf", ABSOLUTE_DIRECTORY), nullptr);
    EXPECT_EQ(Face::Create(folder + "notes.ttf", ABSOLUTE_DIRECTORY), nullptr);
    EXPECT_EQ(Face::Create(folder + "empty.ttf", ABSOLUTE_DIRECTORY), nullptr);
    EXPECT_EQ(Face::Create(folder, ABSOLUTE_DIRECTORY), nullptr);
    // The file is a font, but it holds a single face.
    EXPECT_EQ(Face::Create(Font_Path("cherry_bomb.otf"), ABSOLUTE_DIRECTORY, 3), nullptr);
    EXPECT_EQ(Face::Create(Font_Path("cherry_bomb.otf"), ABSOLUTE_DIRECTORY, -1), nullptr);
    EXPECT_NE(Face::Create(Font_Path("cherry_bomb.otf"), ABSOLUTE_DIRECTORY, 0), nullptr);
}

// The build's pack holds the faces; FreeType reads them through the pack's
// entry, and keeps reading it glyph by glyph long after opening.
TEST(Face, OpensFromTheResourcePack)
{
    Platform::Set_Data_Directory(std::string(FARHOPS_BUILD_DIR) + "/data/");
    ASSERT_TRUE(S_System::Get_Instance()->Add_Pack("pack.bin"));
    std::shared_ptr<Face> face = Face::Create("fonts/quicksand_bold.ttf", RESOURCES_DIRECTORY, 0, 1.0f);
    Platform::Set_Data_Directory("");
    ASSERT_NE(face, nullptr);

    std::shared_ptr<Instance> packed = face->Create_Instance(20);
    std::shared_ptr<Instance> loose = Body_Face()->Create_Instance(20);
    Image a = Clear_Image(200, 40);
    Image b = Clear_Image(200, 40);
    packed->Draw(a, 0, Vector2f(4, 30), u"Gate 12", kWhite);
    loose->Draw(b, 0, Vector2f(4, 30), u"Gate 12", kWhite);
    EXPECT_GT(Ink_Count(a), 100);
    EXPECT_EQ(std::vector<uint8_t>(a.Get_Pixels(), a.Get_Pixels() + 200 * 40 * 4),
              std::vector<uint8_t>(b.Get_Pixels(), b.Get_Pixels() + 200 * 40 * 4));
}

TEST(Face, InstanceMetrics)
{
    std::shared_ptr<Instance> instance = Title_Face(0.8f)->Create_Instance(20, 1.0f);
    ASSERT_NE(instance, nullptr);
    EXPECT_FLOAT_EQ(instance->Get_Height(), 25.0f);
    EXPECT_FLOAT_EQ(instance->Get_Ascent(), 20.0f);
    EXPECT_FLOAT_EQ(instance->Get_Center(), 10.0f);
    EXPECT_FLOAT_EQ(instance->Get_Width(), 25.0f);
    EXPECT_FLOAT_EQ(instance->Get_WidthScale(), 1.0f);
    // From the face's own numbers at an em of 25 pixels: descender 0.15 em,
    // line height 1 em.
    EXPECT_FLOAT_EQ(instance->Get_Descent(), 3.0f);
    EXPECT_FLOAT_EQ(instance->Get_Interlining(), 25.0f);
    EXPECT_FLOAT_EQ(instance->Get_InternalLeading(), std::ceil(3.0f + 20.0f - 25.0f));
    EXPECT_FLOAT_EQ(instance->Get_TotalHeight(), std::ceil(3.0f + 20.0f + instance->Get_InternalLeading()));

    // A width scale narrows the em only.
    std::shared_ptr<Instance> narrow = Title_Face()->Create_Instance(20, 0.5f);
    EXPECT_FLOAT_EQ(narrow->Get_Width(), 10.0f);
    EXPECT_FLOAT_EQ(narrow->Get_Height(), 20.0f);
}

TEST(Face, GlyphsAndKerning)
{
    std::shared_ptr<Instance> title = Title_Face()->Create_Instance(20);
    EXPECT_TRUE(title->Exist_Glyph(u'A'));
    EXPECT_FALSE(title->Exist_Glyph(u'\u4e00'));
    // The title face kerns L and T by 3 pixels at this size, not T and L.
    EXPECT_EQ(title->Get_Kerning(u'L', u'T'), Vector2f(-3.0f, 0.0f));
    EXPECT_EQ(title->Get_Kerning(u'T', u'L'), Vector2f(0.0f, 0.0f));
    EXPECT_EQ(title->Get_Kerning(u'L', u'\u4e00'), Vector2f(0.0f, 0.0f));
    // The body face has no kerning table.
    EXPECT_EQ(Body_Face()->Create_Instance(20)->Get_Kerning(u'L', u'T'), Vector2f(0.0f, 0.0f));

    // A kerned pair's box is narrower than the sum of its glyphs' advances.
    Box2f lt;
    title->Get_Dimentions(u"LT", lt);
    Box2f box;
    Vector2f l, t;
    title->Get_Dimentions(u'L', box, l);
    const float l_left = box.min.x;
    title->Get_Dimentions(u'T', box, t);
    EXPECT_FLOAT_EQ(lt.max.x, l.x - 3.0f + box.max.x);
    EXPECT_FLOAT_EQ(lt.min.x, l_left);

    // Missing characters have no box and no advance; the no-break space
    // measures as a space.
    Vector2f advance;
    title->Get_Dimentions(u'\u4e00', box, advance);
    EXPECT_EQ(advance, Vector2f(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(title->Get_Advance(u'\u00a0'), title->Get_Advance(u' '));
    EXPECT_GT(title->Get_Advance(u' '), 0.0f);
}

// Instances of one face take turns with the face's size: each measures at
// its own size however they interleave.
TEST(Face, InstancesOfOneFaceKeepTheirSizes)
{
    std::shared_ptr<Face> face = Body_Face();
    std::shared_ptr<Instance> small = face->Create_Instance(12);
    std::shared_ptr<Instance> large = face->Create_Instance(48);
    const float small_m = small->Get_Advance(u'M');
    const float large_m = large->Get_Advance(u'M');
    EXPECT_NEAR(large_m / small_m, 4.0f, 0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(small->Get_Advance(u'M'), small_m);
        EXPECT_FLOAT_EQ(large->Get_Advance(u'M'), large_m);
    }
    // Dropping the active instance leaves the other one working.
    large.reset();
    EXPECT_FLOAT_EQ(small->Get_Advance(u'M'), small_m);
    // The face lives on as long as an instance needs it.
    face.reset();
    EXPECT_FLOAT_EQ(small->Get_Advance(u'M'), small_m);
}

// Render modes: 0 writes the colour with the coverage as alpha, 1 blends
// it over what is there.
TEST(Face, RenderModes)
{
    std::shared_ptr<Instance> instance = Body_Face()->Create_Instance(30);
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    Image written(60, 40, 32);
    written.Clear(Color(0.0f, 0.0f, 1.0f, 1.0f));
    Image blended = written;
    Vector2f advance;
    instance->Draw(written, 0, Vector2f(10, 32), u'O', red, advance);
    instance->Draw(blended, 1, Vector2f(10, 32), u'O', red, advance);
    EXPECT_GT(advance.x, 10.0f);

    int partial = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const Color w = written.Get_Pixel(x, y);
            const Color b = blended.Get_Pixel(x, y);
            // Blending keeps the image opaque, and coverage mixes red into blue.
            ASSERT_NEAR(b.a, 1.0f, 0.01f);
            ASSERT_NEAR(b.r + b.b, 1.0f, 0.01f);
            if (w.a < 1.0f && (w.r != 0.0f || w.b != 1.0f)) {
                // Inside the glyph's bitmap the colour is red with the coverage as alpha.
                ASSERT_NEAR(w.r, 1.0f, 0.01f);
                ASSERT_NEAR(w.b, 0.0f, 0.01f);
                ASSERT_NEAR(b.r, w.a, 0.01f);
                if (w.a > 0.1f && w.a < 0.9f)
                    ++partial;
            }
        }
    // Anti-aliased edges.
    EXPECT_GT(partial, 10);
}

// Drawing outside the image clips, whatever the mode.
TEST(Face, DrawingClipsToTheImage)
{
    std::shared_ptr<Instance> instance = Body_Face()->Create_Instance(30);
    Image image = Clear_Image(20, 20);
    for (int mode : {0, 1, 3, 4, 7})
        instance->Draw(image, mode, Vector2f(-8, 25), u"WW", Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_GT(Ink_Count(image), 0);
}

// A text box: the lines move by the alignment, measured on the ink.
TEST(Face, TextBoxAlignment)
{
    std::shared_ptr<Instance> instance = Body_Face()->Create_Instance(16);
    const std::u16string word = u"Runway";
    const float width = [&] {
        float w = 0.0f;
        for (char16_t c : word)
            w += instance->Get_Advance(c);
        return w;
    }();
    const Box2i box(10, 30, 210, 130);
    auto ink = [&](HAlign h, VAlign v) {
        Image image = Clear_Image(220, 150);
        instance->Draw(image, 0, box, word, kWhite, h, v);
        return Ink_Box(image);
    };
    const Box2i left = ink(H_LEFT, V_TOP);
    ASSERT_LT(left.x1, left.x2);
    const int spare = static_cast<int>(200.0f - width);
    struct Case
    {
        HAlign h;
        VAlign v;
        int dx, dy;
    };
    const float interlining = instance->Get_Interlining();
    const Case cases[] = {
        {H_CENTER, V_TOP, static_cast<int>(std::floor((200.0f - width) / 2)), 0},
        {H_RIGHT, V_TOP, spare, 0},
        {H_JUSTIFIED, V_TOP, 0, 0},
        {H_LEFT, V_CENTER, 0, static_cast<int>(std::floor(100.0f * 0.5f) - 16.0f)},
        {H_LEFT, V_BOTTOM, 0, static_cast<int>(std::floor(100.0f - interlining) - 16.0f)},
        {H_LEFT, V_BASELINE, 0, -16},
    };
    for (const Case& c : cases) {
        const Box2i moved = ink(c.h, c.v);
        const Box2i expected(left.x1 + c.dx, left.y1 + c.dy, left.x2 + c.dx, left.y2 + c.dy);
        EXPECT_TRUE(Same_Box(moved, expected)) << c.h << ", " << c.v << ": " << moved << " instead of " << expected;
    }
}

// A wrapped, justified paragraph reaches the box's right edge on every line
// but the last.
TEST(Face, JustifiedParagraph)
{
    std::shared_ptr<Instance> instance = Body_Face()->Create_Instance(15);
    const std::u16string text = u"Park the airplane at the gate of its colour and the passengers pay double.";
    Image image = Clear_Image(160, 200);
    instance->Draw(image, 0, Box2i(0, 0, 160, 200), text, kWhite, H_JUSTIFIED, V_TOP);
    const int line = static_cast<int>(instance->Get_Interlining());
    int right_edges = 0;
    for (int top = 0; top + line <= 200; top += line) {
        Image row = Clear_Image(160, line);
        image.Create_Overlay(Box2i(0, top, 160, top + line)).Blit(row, 0, 0);
        const Box2i ink = Ink_Box(row);
        if (ink.x2 >= 155)
            ++right_edges;
    }
    EXPECT_GE(right_edges, 3);
    Image left = Clear_Image(160, 200);
    instance->Draw(left, 0, Box2i(0, 0, 160, 200), text, kWhite, H_LEFT, V_TOP);
    EXPECT_EQ(Ink_Box(left).y2, Ink_Box(image).y2); // same lines
}
