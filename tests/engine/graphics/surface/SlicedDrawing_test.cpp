/*
 * Checks how nine-part frames and three-part bars cut one picture into pieces. A recording surface
 * stands in for the picture and logs, for each clipped draw, the source box and its two corners
 * mapped by the draw's transform. The tests compare those logs with the expected slicing, so no
 * pixels are involved.
 */
#include "engine/graphics/surface/SlicedDrawing.h"
#include "engine/graphics/surface/Surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Where each piece of a picture lands: its local box mapped by the
// transform it was drawn with.
struct Piece
{
    Box2i from;
    float x1, y1, x2, y2;
};

// A 30 x 20 picture with its hot-spot at its centre, recording its pieces.
class RecordingSurface : public Surface
{
public:
    RecordingSurface() : Surface(30, 20, false) {}
    Box2i Get_Clip() const override { return {-15, -10, 15, 10}; }
    // Only the top-left and bottom-right corners are mapped, which is enough for the move-only and
    // identity transforms used here.
    void Draw(const Transform& transform, const Box2i& clip, bool) override
    {
        float x1 = static_cast<float>(clip.x1), y1 = static_cast<float>(clip.y1);
        float x2 = static_cast<float>(clip.x2), y2 = static_cast<float>(clip.y2);
        transform.Apply(x1, y1);
        transform.Apply(x2, y2);
        pieces.push_back({clip, x1, y1, x2, y2});
    }
    // Sliced drawing must go through clipped pieces, so a whole-picture draw fails the test.
    void Draw(const Transform&) override { ADD_FAILURE() << "drawn whole"; }

    std::vector<Piece> pieces;
};

void Expect_Piece(const Piece& piece, const Box2i& from, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(piece.from.x1, from.x1);
    EXPECT_EQ(piece.from.y1, from.y1);
    EXPECT_EQ(piece.from.x2, from.x2);
    EXPECT_EQ(piece.from.y2, from.y2);
    EXPECT_FLOAT_EQ(piece.x1, x1);
    EXPECT_FLOAT_EQ(piece.y1, y1);
    EXPECT_FLOAT_EQ(piece.x2, x2);
    EXPECT_FLOAT_EQ(piece.y2, y2);
}

} // namespace

TEST(SlicedDrawing, AFrameKeepsItsCornersAndStretchesItsEdgesAndMiddle)
{
    RecordingSurface picture;
    Transform at;
    at.Move(100.0f, 50.0f);
    // Borders 5 left, 4 top, 7 right, 6 bottom over a 100 x 60 box.
    Draw_Nine_Part_Frame(picture, at, -50.0f, -30.0f, 100.0f, 60.0f, SliceBorders{5, 4, 7, 6});
    ASSERT_EQ(picture.pieces.size(), 9u);
    const std::vector<Piece>& p = picture.pieces;
    // Box -50..50 by -30..30 moved by (100, 50) spans 50..150 by 20..80; the 5 x 4 corner keeps
    // its size.
    Expect_Piece(p[0], {-15, -10, -10, -6}, 50.0f, 20.0f, 55.0f, 24.0f);   // top left corner
    // The 18-texel top edge (30 minus 5 and 7) stretches to 88 pixels (100 minus 5 and 7).
    Expect_Piece(p[1], {-10, -10, 8, -6}, 55.0f, 20.0f, 143.0f, 24.0f);    // top edge
    Expect_Piece(p[2], {8, -10, 15, -6}, 143.0f, 20.0f, 150.0f, 24.0f);    // top right corner
    // Pieces are logged row by row, so index 4 is the middle: 10 texel rows stretched to 50
    // pixels.
    Expect_Piece(p[4], {-10, -6, 8, 4}, 55.0f, 24.0f, 143.0f, 74.0f);      // middle
    Expect_Piece(p[8], {8, 4, 15, 10}, 143.0f, 74.0f, 150.0f, 80.0f);      // bottom right corner
}

TEST(SlicedDrawing, ABarKeepsItsCapsAndHeightAndABoxTooSmallLosesOnlyTheMiddle)
{
    RecordingSurface picture;
    Draw_Three_Part_Bar(picture, Transform::Get_Identity(), 0.0f, 100.0f, 10, 12);
    ASSERT_EQ(picture.pieces.size(), 3u);
    // The caps keep the picture's full height, -10..10, and their widths of 10 and 12; the middle
    // fills 10..88.
    Expect_Piece(picture.pieces[0], {-15, -10, -5, 10}, 0.0f, -10.0f, 10.0f, 10.0f);
    Expect_Piece(picture.pieces[1], {-5, -10, 3, 10}, 10.0f, -10.0f, 88.0f, 10.0f);
    Expect_Piece(picture.pieces[2], {3, -10, 15, 10}, 88.0f, -10.0f, 100.0f, 10.0f);

    picture.pieces.clear();
    Draw_Three_Part_Bar(picture, Transform::Get_Identity(), 0.0f, 8.0f, 10, 12);
    ASSERT_EQ(picture.pieces.size(), 2u) << "the caps only";
    // A span of 8 is narrower than both caps, so the right cap follows the left one at 10..22
    // instead of shrinking.
    Expect_Piece(picture.pieces[1], {3, -10, 15, 10}, 10.0f, -10.0f, 22.0f, 10.0f);
}
