/*
 * Tests the read-only in-memory file. It covers how Seek clamps its target into the buffer, how
 * Read counts only whole elements, and how Gets splits lines in narrow and wide form. It also
 * checks that Getc and the writing calls throw while Load_To_Memory returns null. Each case builds
 * a fresh FileMem from a string through Mem.
 */
#include "engine/core/Exception.h"
#include "engine/core/file/FileMem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Copies the text's bytes into the vector that FileMem is built from; an empty view gives an empty
// file.
FileMem Mem(std::string_view text)
{
    return FileMem(std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace

TEST(FileMemTest, SeekLandsWhereTheGameExpectsAndIsClamped)
{
    struct Case
    {
        int64_t start;
        int64_t offset;
        int origin;
        int64_t expected;
    };
    // Worked over the 10 bytes "0123456789": origin 2 with offset 3 gives 10 - 3 - 1 = 6, and
    // origin 1 from 4 with offset 3 gives 7. Any target outside 0 to 9 is clamped to the nearer
    // end. That includes INT64_MAX and INT64_MIN, whose sums with the position or size would
    // overflow.
    const Case cases[] = {
        {0, 0, 2, 9},   // from the end: size - offset - 1
        {0, 3, 2, 6},
        {0, 20, 2, 0},  // before the start
        {0, -5, 2, 9},  // past the end
        {0, 20, 0, 9},
        {0, -5, 0, 0},
        {4, 3, 1, 7},
        {4, -9, 1, 0},
        {4, INT64_MAX, 1, 9},
        {4, INT64_MIN, 1, 0},
        {4, INT64_MIN, 2, 9},
    };
    for (const Case& c : cases) {
        FileMem file = Mem("0123456789");
        file.Seek(c.start, 0);
        EXPECT_EQ(file.Seek(c.offset, c.origin), 0);
        EXPECT_EQ(file.Tell(), c.expected) << c.start << " " << c.offset << " " << c.origin;
    }

    FileMem file = Mem("0123456789");
    // Origin 3 is none of the origins 0, 1 and 2 used above, so Seek returns -1.
    EXPECT_EQ(file.Seek(0, 3), -1);
    FileMem empty = Mem("");
    // With no bytes, clamping leaves position 0, and the file reports end of file at once.
    empty.Seek(5, 0);
    EXPECT_EQ(empty.Tell(), 0);
    EXPECT_TRUE(empty.Eof());
}

TEST(FileMemTest, ReadGivesWholeElementsAndEndsAtEof)
{
    FileMem file = Mem("0123456789");
    char buffer[16] = {};
    // 5 elements of 4 bytes ask for 20, but only 10 exist, so the position moves to 8.
    EXPECT_EQ(file.Read(buffer, 4, 5), 2u) << "only two whole 4-byte elements";
    EXPECT_EQ(std::string(buffer, 8), "01234567");
    EXPECT_FALSE(file.Eof());
    // With 2 bytes left, a 4-byte element cannot be whole, so 0 is returned. The position stays at
    // 8, as the next read of 2 bytes shows.
    EXPECT_EQ(file.Read(buffer, 4, 1), 0u);
    EXPECT_EQ(file.Read(buffer, 1, 16), 2u);
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Read(buffer, 1, 1), 0u);
    EXPECT_EQ(file.Read(buffer, 0, 1), 0u);

    file.Seek(0, 0);
    // Reading exactly the 10 remaining bytes also sets end of file, without any read past the end.
    EXPECT_EQ(file.Read(buffer, 1, 10), 10u);
    EXPECT_TRUE(file.Eof());
}

TEST(FileMemTest, GetsReadsLineByLine)
{
    FileMem file = Mem("ab\ncd");
    char line[16];
    ASSERT_NE(file.Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "ab\n");
    ASSERT_NE(file.Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "cd");
    EXPECT_EQ(file.Gets(line, sizeof line), nullptr);

    // n - 1 characters at most; a zero byte ends the line and is skipped.
    FileMem cut = Mem(std::string("abcdef\0gh", 9));
    // A size of 4 leaves room for 3 characters and the terminator; the rest of the line stays for
    // the next call.
    ASSERT_NE(cut.Gets(line, 4), nullptr);
    EXPECT_STREQ(line, "abc");
    ASSERT_NE(cut.Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "def");
    ASSERT_NE(cut.Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "gh");
}

TEST(FileMemTest, WideGetsWidensEachByte)
{
    // The byte E9 is widened to the code unit U+00E9, not decoded as UTF-8.
    FileMem file = Mem("a\xE9\n" "b");
    char16_t line[8];
    ASSERT_NE(file.Gets(line, 8), nullptr);
    EXPECT_EQ(std::u16string(line), u"a\u00E9\n");
    ASSERT_NE(file.Gets(line, 8), nullptr);
    EXPECT_EQ(std::u16string(line), u"b");
    EXPECT_EQ(file.Gets(line, 8), nullptr);
}

TEST(FileMemTest, WritingAndLoadingAgainAreRefused)
{
    FileMem file = Mem("abc");
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"FileMem::getc", [&] { file.Getc(); }},
        {"FileMem::write", [&] { file.Write("x", 1, 1); }},
        {"FileMem::putc", [&] { file.Putc('x'); }},
        {"FileMem::puts", [&] { file.Puts(std::string("x")); }},
        {"FileMem::puts", [&] { file.Puts(std::u16string(u"x")); }},
        {"FileMem::printf", [&] { file.Printf("%d", 1); }},
        {"FileMem::flush", [&] { file.Flush(); }},
    };
    for (const auto& [message, operation] : refused) {
        try {
            operation();
            ADD_FAILURE() << message;
        } catch (const Nimbo::Exception& error) {
            EXPECT_EQ(error.Get_Message(), message);
        }
    }
    // Load_To_Memory gives null rather than throwing, and Get_Size still answers after all the
    // refused calls.
    EXPECT_EQ(file.Load_To_Memory(), nullptr);
    EXPECT_EQ(file.Get_Size(), 3);
}
