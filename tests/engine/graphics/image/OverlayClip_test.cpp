#include "ImageTestSupport.h"

#include <string>
#include <vector>

using namespace ImageTest;

namespace {

enum Side
{
    TOP = 1,
    BOTTOM = 2,
    LEFT = 4,
    RIGHT = 8,
};

struct Dot
{
    int x, y;
    Rgba rgba;
};

struct ClipCase
{
    std::string name;
    unsigned bpp;
    std::vector<Dot> dots; // on a 5 x 4 image of transparent black
    bool black;            // Get_Black_Clip instead of Get_Transparent_Clip
    Box2i expected;
    int flags;
};

Image Picture(const ClipCase& c)
{
    Image image = Filled(5, 4, c.bpp);
    for (const Dot& dot : c.dots)
        Set(image, dot.x, dot.y, dot.rgba);
    return image;
}

} // namespace

TEST(OverlayClip, WholeViewTable)
{
    const ClipCase cases[] = {
        // Rows go first: an invisible picture loses all rows from the top,
        // then, with no rows left, every column from the left.
        {"fully transparent", 32, {}, false, Box2i(5, 4, 5, 4), TOP | LEFT},
        {"one pixel", 32, {{2, 1, {0, 0, 0, 1}}}, false, Box2i(2, 1, 3, 2), TOP | BOTTOM | LEFT | RIGHT},
        {"opposite corners", 32, {{0, 0, {0, 0, 0, 9}}, {4, 3, {0, 0, 0, 9}}}, false, Box2i(0, 0, 5, 4), 0},
        {"bottom right block", 32, {{3, 2, {0, 0, 0, 9}}, {4, 3, {0, 0, 0, 9}}}, false, Box2i(3, 2, 5, 4), TOP | LEFT},
        {"colour without alpha is invisible", 32, {{1, 1, {255, 255, 255, 0}}}, false, Box2i(5, 4, 5, 4), TOP | LEFT},
        {"24 bits have no transparency", 24, {}, false, Box2i(0, 0, 5, 4), 0},
        {"black clip of a black picture", 24, {}, true, Box2i(5, 4, 5, 4), TOP | LEFT},
        {"black clip sees colour, not alpha", 32, {{1, 2, {0, 0, 1, 0}}, {2, 2, {0, 0, 0, 255}}}, true,
         Box2i(1, 2, 2, 3), TOP | BOTTOM | LEFT | RIGHT},
        {"black clip at 24 bits", 24, {{4, 0, {0, 7, 0, 0}}, {0, 1, {1, 0, 0, 0}}}, true, Box2i(0, 0, 5, 2), BOTTOM},
    };
    for (const ClipCase& c : cases) {
        const Image image = Picture(c);
        int flags = -1;
        const Box2i box = c.black ? image.Get_Black_Clip(flags) : image.Get_Transparent_Clip(flags);
        EXPECT_EQ(box, c.expected) << c.name;
        EXPECT_EQ(flags, c.flags) << c.name;
    }
}

TEST(OverlayClip, BoxFormsShrinkTheGivenBoxOnly)
{
    Image image = Filled(5, 4, 32);
    Set(image, 0, 0, {0, 0, 0, 255}); // outside the box: must not count
    Set(image, 2, 2, {0, 0, 0, 255});

    Box2i clip(1, 0, 4, 4);
    int flags = -1;
    const Box2i box = image.Get_Transparent_Clip(clip, flags);
    EXPECT_EQ(box, Box2i(2, 2, 3, 3));
    EXPECT_EQ(clip, box);
    EXPECT_EQ(flags, TOP | BOTTOM | LEFT | RIGHT);

    // Nothing to shrink: the box comes back as given, no flags.
    Box2i tight(2, 2, 3, 3);
    EXPECT_EQ(image.Get_Transparent_Clip(tight, flags), Box2i(2, 2, 3, 3));
    EXPECT_EQ(flags, 0);

    // A box hanging over the edges is clipped to the view first; the sides
    // cut back by that lost lines too.
    Set(image, 4, 3, {0, 0, 0, 255});
    Box2i wide(-2, -2, 10, 10);
    EXPECT_EQ(image.Get_Transparent_Clip(wide, flags), Box2i(0, 0, 5, 4));
    EXPECT_EQ(flags, TOP | BOTTOM | LEFT | RIGHT);

    Image additive = Filled(5, 4, 24);
    Set(additive, 3, 1, {0, 200, 0, 0});
    Box2i all(0, 0, 5, 4);
    EXPECT_EQ(additive.Get_Black_Clip(all, flags), Box2i(3, 1, 4, 2));
    EXPECT_EQ(flags, TOP | BOTTOM | LEFT | RIGHT);
}

TEST(OverlayClip, WorksOnAViewOfABiggerImage)
{
    // The visible pixel left of the view must not widen the view's clip.
    Image image = Filled(8, 8, 32);
    Set(image, 1, 4, {0, 0, 0, 255});
    Set(image, 5, 5, {0, 0, 0, 255});
    const Overlay view = image.Create_Overlay(Box2i(3, 3, 7, 7));
    int flags = -1;
    EXPECT_EQ(view.Get_Transparent_Clip(flags), Box2i(2, 2, 3, 3));
    EXPECT_EQ(flags, TOP | BOTTOM | LEFT | RIGHT);
}
