#include "engine/core/math/IntRateDistributor.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Two values, the second three times as likely as the first.
class IntRateDistributorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        picker.push(7, 1.0f);
        picker.push(9, 3.0f);
    }

    IntRateDistributor picker;
};

TEST_F(IntRateDistributorTest, PicksByWeight)
{
    EXPECT_EQ(picker.total(), 4.0f);
    EXPECT_EQ(picker.get(0.1f), 7);
    EXPECT_EQ(picker.get(0.5f), 9);
}

TEST_F(IntRateDistributorTest, BoundariesBelongToTheEarlierEntry)
{
    // An entry owns the fractions just above its start up to its end
    // included; the first entry also owns 0.
    EXPECT_EQ(picker.get(0.0f), 7);
    EXPECT_EQ(picker.get(0.25f), 7);
    EXPECT_EQ(picker.get(0.2500001f), 9);
    EXPECT_EQ(picker.get(0.9999999f), 9);
    // rand() / 32767 can reach 1 exactly: that is the last entry.
    EXPECT_EQ(picker.get(1.0f), 9);
}

TEST_F(IntRateDistributorTest, WeightsOfZeroOrLessAreIgnored)
{
    picker.push(11, 0.0f);
    picker.push(12, -2.0f);
    EXPECT_EQ(picker.total(), 4.0f);
    for (float r : {0.0f, 0.3f, 0.99f, 1.0f}) {
        EXPECT_NE(picker.get(r), 11);
        EXPECT_NE(picker.get(r), 12);
    }
}

TEST_F(IntRateDistributorTest, ShareOfAnEvenSpreadMatchesTheWeights)
{
    picker.push(5, 4.0f);
    std::map<int, int> counts;
    const int steps = 8000;
    for (int i = 0; i < steps; ++i)
        ++counts[picker.get((i + 0.5f) / steps)];
    EXPECT_EQ(counts[7], 1000);
    EXPECT_EQ(counts[9], 3000);
    EXPECT_EQ(counts[5], 4000);
}

TEST_F(IntRateDistributorTest, ClearEmptiesAndResetsTheTotal)
{
    EXPECT_FALSE(picker.empty());
    picker.clear();
    EXPECT_TRUE(picker.empty());
    EXPECT_EQ(picker.total(), 0.0f);
    picker.push(3, 2.0f);
    EXPECT_EQ(picker.total(), 2.0f);
    EXPECT_EQ(picker.get(0.0f), 3);
    EXPECT_EQ(picker.get(0.99f), 3);
}

TEST(IntRateDistributor, StartsEmpty)
{
    IntRateDistributor picker;
    EXPECT_TRUE(picker.empty());
    EXPECT_EQ(picker.total(), 0.0f);
    picker.push(1, 0.0f);
    EXPECT_TRUE(picker.empty());
}

} // namespace
