/*
 * Tests the file view over a byte window of a pack file opened with fopen. Reads, line reads and
 * seeks stay inside the window, Load_To_Memory copies the whole window, and the writing calls
 * throw. The fixture gives each test a fresh handle over a 5-byte window, so the positions passed
 * to Seek and returned by Tell count from the window start.
 */
#include "engine/core/Exception.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/FileNestedFILE.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

// The window {2, 5} of "xxab\ncdyy" is "ab\ncd": the bytes around it belong
// to other entries of the pack and must never be seen.
class FileNestedFILETest : public testing::Test
{
protected:
    void SetUp() override
    {
        path = TestHome::Make_Folder("nested") + "pack.bin";
        std::ofstream(path, std::ios::binary) << "xxab\ncdyy";
        // Window start 2 and length 5 skip "xx" and stop before "yy".
        file = std::make_unique<FileNestedFILE>(std::fopen(path.c_str(), "rb"), 2, 5);
    }

    std::string path;
    std::unique_ptr<FileNestedFILE> file;
};

} // namespace

TEST_F(FileNestedFILETest, ReadsStopAtTheWindowEnd)
{
    EXPECT_EQ(file->Get_Size(), 5);
    char buffer[16] = {};
    // After this read the position is 4, leaving one byte in the window.
    EXPECT_EQ(file->Read(buffer, 2, 8), 2u) << "two whole 2-byte elements fit";
    EXPECT_EQ(std::string(buffer, 4), "ab\nc");
    // The one byte left cannot make a 2-byte element, so nothing is read and end of file is not
    // yet reached. A 1-byte read then takes the last byte.
    EXPECT_EQ(file->Read(buffer, 2, 1), 0u);
    EXPECT_FALSE(file->Eof());
    EXPECT_EQ(file->Read(buffer, 1, 16), 1u);
    EXPECT_EQ(buffer[0], 'd');
    EXPECT_TRUE(file->Eof());
    EXPECT_EQ(file->Read(buffer, 1, 16), 0u);
}

TEST_F(FileNestedFILETest, LinesStopAtTheWindowEnd)
{
    char line[16];
    ASSERT_NE(file->Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "ab\n");
    ASSERT_NE(file->Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "cd");
    // The line "cd" ends at the window end, not at the "yy" that follows it in the pack.
    EXPECT_EQ(file->Gets(line, sizeof line), nullptr);

    char16_t wide[16];
    // Position 3 in the window is the c after the newline, so the wide line read from there is
    // "cd".
    file->Seek(3, 0);
    ASSERT_NE(file->Gets(wide, 16), nullptr);
    EXPECT_EQ(std::u16string(wide), u"cd");
}

TEST_F(FileNestedFILETest, SeeksStayInsideTheWindow)
{
    struct Case
    {
        int64_t offset;
        int origin;
        int result;
        int64_t position; // afterwards, from 1
    };
    // Each case starts from position 1. Targets from 0 to 5 are taken, with origin 2 counting from
    // the window end at 5, so -5 lands at 0. A target outside the window, an overflowing offset or
    // an unknown origin returns -1 and keeps position 1, where FileMem would clamp instead.
    const Case cases[] = {
        {0, 0, 0, 0},  {5, 0, 0, 5},  {6, 0, -1, 1}, {-1, 0, -1, 1}, {2, 1, 0, 3},  {-2, 1, -1, 1},
        {0, 2, 0, 5},  {-5, 2, 0, 0}, {1, 2, -1, 1}, {INT64_MAX, 1, -1, 1}, {0, 7, -1, 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(file->Seek(1, 0), 0);
        EXPECT_EQ(file->Seek(c.offset, c.origin), c.result) << c.offset << " " << c.origin;
        EXPECT_EQ(file->Tell(), c.position) << c.offset << " " << c.origin;
    }
    file->Seek(0, 2);
    EXPECT_TRUE(file->Eof());
}

TEST_F(FileNestedFILETest, LoadsItsWindowAndKeepsThePosition)
{
    file->Seek(3, 0);
    // The whole window is copied from its start even though the position is 3, and the handle
    // keeps its position.
    std::unique_ptr<FileMem> memory = file->Load_To_Memory();
    ASSERT_NE(memory, nullptr);
    char buffer[8] = {};
    EXPECT_EQ(memory->Read(buffer, 1, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "ab\ncd");
    EXPECT_EQ(file->Tell(), 3);
}

TEST_F(FileNestedFILETest, IsReadOnly)
{
    // These are the same calls FileMem refuses, and each message names this class and the
    // operation.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"FileNestedFILE::getc", [&] { file->Getc(); }},
        {"FileNestedFILE::write", [&] { file->Write("x", 1, 1); }},
        {"FileNestedFILE::putc", [&] { file->Putc('x'); }},
        {"FileNestedFILE::puts", [&] { file->Puts(std::string("x")); }},
        {"FileNestedFILE::puts", [&] { file->Puts(std::u16string(u"x")); }},
        {"FileNestedFILE::printf", [&] { file->Printf("%d", 1); }},
        {"FileNestedFILE::flush", [&] { file->Flush(); }},
    };
    for (const auto& [message, operation] : refused) {
        try {
            operation();
            ADD_FAILURE() << message;
        } catch (const Nimbo::Exception& error) {
            EXPECT_EQ(error.Get_Message(), message);
        }
    }
}
