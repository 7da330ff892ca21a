#include "engine/platform/SingleInstanceLock.h"

#include <gtest/gtest.h>

TEST(SingleInstanceLockTest, OnlyTheFirstHolderIsFirst)
{
    {
        SingleInstanceLock first("Tarmacade 2: Farhops");
        EXPECT_TRUE(first.Is_First_Instance());
        SingleInstanceLock second("Tarmacade 2: Farhops");
        EXPECT_FALSE(second.Is_First_Instance());
        SingleInstanceLock other("Another game");
        EXPECT_TRUE(other.Is_First_Instance());
    }
    // Released with its owner.
    SingleInstanceLock again("Tarmacade 2: Farhops");
    EXPECT_TRUE(again.Is_First_Instance());
}
