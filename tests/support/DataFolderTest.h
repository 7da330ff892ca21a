#pragma once

#include "engine/core/Exception.h"
#include "engine/platform/Platform.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// A test with a data folder of its own, named after the test, that the engine
// reads its resources from; files are written into it as the test needs them.
class DataFolderTest : public testing::Test
{
protected:
    explicit DataFolderTest(std::string prefix) : mPrefix(std::move(prefix)) {}

    void SetUp() override
    {
        mData = TestHome::Make_Folder(mPrefix + testing::UnitTest::GetInstance()->current_test_info()->name());
        Platform::Set_Data_Directory(mData);
    }

    void TearDown() override { Platform::Set_Data_Directory(""); }

    // Writes `bytes` to `name` in the data folder, making its folders.
    void Write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(mData + name).parent_path());
        std::ofstream(mData + name, std::ios::binary) << bytes;
    }

    // The log written since the test began.
    std::string New_Log() const { return TestHome::Read_Log().substr(mLogStart); }

    std::string mData;

private:
    std::string mPrefix;
    size_t mLogStart = TestHome::Read_Log().size();
};

// The message of the engine exception `action` throws, or "(no error)".
inline std::string Error_Of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Nimbo::Exception& error) {
        return error.Get_Message();
    }
    return "(no error)";
}
