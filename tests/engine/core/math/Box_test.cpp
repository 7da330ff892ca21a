/*
 * Tests the two box types. For Box2f it covers inclusive edges, Clear and Expand for building
 * bounds from points or other boxes, and the translation and scaling operators. For Box2i it
 * covers Contains, which treats the right and bottom edges as outside. Overlap cases run as a
 * parameterised suite against the unit square, checked in both argument orders.
 */
#include "engine/core/math/Box2.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Box2f, FirstExpandAfterClearSetsBothCorners)
{
    Box2f box(-5, -5, 5, 5);
    // A cleared box contains no point, not even one inside its old corners.
    box.Clear();
    EXPECT_FALSE(box.Intersection(Vector2f(0, 0)));

    const Vector2f p(3, -2);
    // The first point after Clear becomes both corners, so the box is that single point and still
    // contains it.
    box.Expand(p);
    EXPECT_EQ(box.min, p);
    EXPECT_EQ(box.max, p);
    EXPECT_TRUE(box.Intersection(p));

    box.Expand(Vector2f(-1, 4));
    EXPECT_EQ(box.min, Vector2f(-1, -2));
    EXPECT_EQ(box.max, Vector2f(3, 4));
}

TEST(Box2f, ExpandingByAClearedBoxChangesNothing)
{
    Box2f box(0, 0, 2, 2);
    Box2f empty;
    empty.Clear();
    // Expanding by a cleared box changes nothing, and expanding a cleared box by a real one copies
    // it.
    box.Expand(empty);
    EXPECT_EQ(box.min, Vector2f(0, 0));
    EXPECT_EQ(box.max, Vector2f(2, 2));

    empty.Expand(box);
    EXPECT_EQ(empty.min, Vector2f(0, 0));
    EXPECT_EQ(empty.max, Vector2f(2, 2));
}

struct OverlapCase
{
    Box2f other;
    bool overlaps;
};

class Box2fOverlap : public testing::TestWithParam<OverlapCase> {};

// Edges belong to a float box: touching boxes intersect, in either order.
TEST_P(Box2fOverlap, AgainstTheUnitSquare)
{
    const Box2f unit(0, 0, 1, 1);
    // Checked both ways round, since either box can be the one Intersection is called on.
    EXPECT_EQ(unit.Intersection(GetParam().other), GetParam().overlaps);
    EXPECT_EQ(GetParam().other.Intersection(unit), GetParam().overlaps);
}

INSTANTIATE_TEST_SUITE_P(Cases, Box2fOverlap,
                         testing::Values(OverlapCase{{0.5f, 0.5f, 2, 2}, true},     // corner overlap
                                         OverlapCase{{0.25f, 0.25f, 0.75f, 0.75f}, true}, // inside
                                         OverlapCase{{-1, -1, 2, 2}, true},         // around
                                         OverlapCase{{1, 0, 2, 1}, true},           // shares the right edge
                                         OverlapCase{{0, -1, 1, 0}, true},          // shares the top edge
                                         OverlapCase{{1, 1, 2, 2}, true},           // shares a corner
                                         OverlapCase{{1.01f, 0, 2, 1}, false},      // right of it
                                         OverlapCase{{-2, 0, -0.01f, 1}, false},    // left of it
                                         OverlapCase{{0, 1.01f, 1, 2}, false},      // below
                                         OverlapCase{{0, -2, 1, -0.01f}, false}));  // above

TEST(Box2f, PointTestIncludesEveryEdge)
{
    const Box2f box(0, 0, 4, 2);
    // All four corners lie on an edge and count as inside, as does the centre; points just past
    // any edge do not.
    for (const Vector2f& p : {Vector2f(0, 0), Vector2f(4, 2), Vector2f(4, 0), Vector2f(2, 1)})
        EXPECT_TRUE(box.Intersection(p)) << p.x << ", " << p.y;
    for (const Vector2f& p : {Vector2f(-0.01f, 1), Vector2f(4.01f, 1), Vector2f(2, 2.01f), Vector2f(2, -0.01f)})
        EXPECT_FALSE(box.Intersection(p)) << p.x << ", " << p.y;
}

TEST(Box2f, MovesAndScalesBothCorners)
{
    Box2f box(Vector2f(1, 2), Vector2f(3, 4));
    box += Vector2f(1, 1);
    EXPECT_EQ(box.min, Vector2f(2, 3));
    EXPECT_EQ(box.max, Vector2f(4, 5));
    box -= Vector2f(2, 3);
    EXPECT_EQ(box.min, Vector2f(0, 0));
    // Scaling multiplies both corners, so max (2, 2) becomes (4, 4) while min stays at the origin.
    box *= 2.0f;
    EXPECT_EQ(box.max, Vector2f(4, 4));
    const Box2f half = box * 0.5f;
    EXPECT_EQ(half.max, Vector2f(2, 2));
}

TEST(Box2i, ContainsExcludesTheRightAndBottomEdges)
{
    // The arguments are min x, min y, max x, max y, with the max values excluded: x runs 10 to 29
    // and y runs 20 to 39.
    const Box2i clip(10, 20, 30, 40);
    EXPECT_TRUE(clip.Contains(10, 20));
    EXPECT_TRUE(clip.Contains(29, 39));
    EXPECT_FALSE(clip.Contains(30, 25));
    EXPECT_FALSE(clip.Contains(15, 40));
    EXPECT_FALSE(clip.Contains(9, 25));
    EXPECT_FALSE(clip.Contains(Vector2i(15, 19)));
    // Two boxes that share an edge never both claim its pixels.
    const Box2i right(30, 20, 50, 40);
    EXPECT_TRUE(right.Contains(Vector2i(30, 25)));
    // A box whose min and max x are equal is zero wide and contains nothing.
    EXPECT_FALSE(Box2i(5, 5, 5, 10).Contains(5, 7));
}

} // namespace
