/*
 * Tests the shared-library manager through the lines it writes to the test log. A second request
 * for a loaded library returns the cached handle. Releases report the remaining count and warn on
 * a bad count or an unknown name. A name that cannot be loaded yields null.
 */
#include "engine/core/DLLManager.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

// Returns only the log text written after offset `start`, so each test compares just its own lines
// and not those of earlier tests.
std::string Log_Since(size_t start)
{
    return TestHome::Read_Log().substr(start);
}

} // namespace

TEST(DLLManagerTest, LibrariesAreCountedAndStayLoaded)
{
    S_DLLManager* manager = S_DLLManager::Get_Instance();
    // The log length is taken before any request, so Log_Since sees only this test's lines.
    size_t start = TestHome::Read_Log().size();
    void* first = manager->Get("libz.so.1");
    ASSERT_NE(first, nullptr);
    // The second request must hit the table and give back the same handle, which the test expects
    // to log as Cached rather than Loaded.
    EXPECT_EQ(manager->Get("libz.so.1"), first);
    manager->Release("libz.so.1");
    // The test expects this second release to log a count of 0 as invalid.
    manager->Release("libz.so.1");
    manager->Release("libnothing.so");
    EXPECT_EQ(Log_Since(start),
              "S_DLLManager::Get(): libz.so.1 -> Loaded\n"
              "S_DLLManager::Get(): libz.so.1 -> Cached\n"
              "S_DLLManager::Release(): libz.so.1 -> 1 instances\n"
              "S_DLLManager::Release(): libz.so.1 -> Warning! ref count invalid: 0 instances\n"
              "S_DLLManager::Release(): libnothing.so -> Warning! not found\n");
    // Still loaded: asking again finds it in the table.
    EXPECT_EQ(manager->Get("libz.so.1"), first);
}

TEST(DLLManagerTest, WindowsLibrariesAreNotFound)
{
    S_DLLManager* manager = S_DLLManager::Get_Instance();
    size_t start = TestHome::Read_Log().size();
    // A Windows library name gives null and logs Not found, just like a missing file.
    EXPECT_EQ(manager->Get("D3D9.DLL"), nullptr);
    EXPECT_EQ(manager->Get("libdoes-not-exist.so"), nullptr);
    EXPECT_EQ(Log_Since(start),
              "S_DLLManager::Get(): D3D9.DLL -> Not found\n"
              "S_DLLManager::Get(): libdoes-not-exist.so -> Not found\n");
}
