#include "engine/platform/Platform.h"
#include "engine/platform/SingleInstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// The lock file goes with the copy that held it, and only with that one: a
// copy turned away leaves the running one's file, and a file left by a copy
// that crashed is taken over.
TEST(SingleInstanceLockTest, TheHolderRemovesItsFileAndNoOtherCopyDoes)
{
    const std::filesystem::path file = Platform::Get_Lock_Directory() + "Tarmacade-2--Farhops.lock";
    {
        SingleInstanceLock first("Tarmacade 2: Farhops");
        ASSERT_TRUE(first.Is_First_Instance());
        EXPECT_TRUE(std::filesystem::exists(file));
        {
            SingleInstanceLock second("Tarmacade 2: Farhops");
            EXPECT_FALSE(second.Is_First_Instance());
        }
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file));

    std::ofstream(file) << "";
    {
        SingleInstanceLock after_a_crash("Tarmacade 2: Farhops");
        EXPECT_TRUE(after_a_crash.Is_First_Instance());
    }
    EXPECT_FALSE(std::filesystem::exists(file));

    // A file that replaced the held one (not the holder's own) is left alone.
    {
        SingleInstanceLock holder("Tarmacade 2: Farhops");
        ASSERT_TRUE(holder.Is_First_Instance());
        std::filesystem::remove(file);
        std::ofstream(file) << "someone else's";
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}
