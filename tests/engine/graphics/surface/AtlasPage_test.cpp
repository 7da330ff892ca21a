#include "engine/graphics/surface/AtlasPage.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    int w, h;
    Box2i found;
    Box2i second; // the root's second child: what is left for others
};

// A 100 x 60 leaf: a cell that leaves less height than width over splits
// off a left strip first, otherwise a top strip; either way the cell ends up
// at the top-left.
class PackingSplit : public testing::TestWithParam<SplitCase>
{
};

TEST_P(PackingSplit, PlacesCellTopLeftAndKeepsTheRest)
{
    const SplitCase& c = GetParam();
    PackingNode root({0, 0, 100, 60});
    PackingNode* node = root.Find_Free(c.w, c.h);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->rect.x1, c.found.x1);
    EXPECT_EQ(node->rect.y1, c.found.y1);
    EXPECT_EQ(node->rect.x2, c.found.x2);
    EXPECT_EQ(node->rect.y2, c.found.y2);
    ASSERT_NE(root.second, nullptr);
    EXPECT_EQ(root.second->rect.x1, c.second.x1);
    EXPECT_EQ(root.second->rect.y1, c.second.y1);
    EXPECT_EQ(root.second->rect.x2, c.second.x2);
    EXPECT_EQ(root.second->rect.y2, c.second.y2);
}

INSTANTIATE_TEST_SUITE_P(Cells, PackingSplit,
                         testing::Values(SplitCase{30, 50, {0, 0, 30, 50}, {30, 0, 100, 60}},  // 10 < 70: left strip
                                         SplitCase{90, 20, {0, 0, 90, 20}, {0, 20, 100, 60}},  // 40 >= 10: top strip
                                         SplitCase{100, 20, {0, 0, 100, 20}, {0, 20, 100, 60}}));

TEST(PackingNode, ExactFitUsesTheNodeItself)
{
    PackingNode root({0, 0, 512, 512});
    EXPECT_EQ(root.Find_Free(512, 512), &root);
    EXPECT_EQ(root.first, nullptr);
}

TEST(PackingNode, TooLargeHasNoRoom)
{
    PackingNode root({0, 0, 64, 64});
    EXPECT_EQ(root.Find_Free(65, 10), nullptr);
    EXPECT_EQ(root.Find_Free(10, 65), nullptr);
    EXPECT_EQ(root.first, nullptr);
}

} // namespace
