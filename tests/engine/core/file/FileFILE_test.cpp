/*
 * Exercises the disk-backed file that Open_File returns for a plain path. The tests cover how
 * narrow and UTF-16 text reach the disk, the cap on Printf output, that Get_Size and
 * Load_To_Memory leave the read position alone, and that folders are refused. The writing tests
 * hold the handle in a scoped block, so it is destroyed before Disk_Content reads the bytes back.
 */
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/FileMem.h"
#include "PackBytes.h"
#include "engine/platform/Platform.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Reads in binary mode, so line endings and zero bytes come back unchanged.
std::string Disk_Content(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(FileFILETest, TextGoesOutAsBytesAndWideTextAsRawUtf16)
{
    const std::string path = TestHome::Make_Folder("filefile") + "out.txt";
    {
        std::unique_ptr<File> file = Open_File(path, "wt", ABSOLUTE_DIRECTORY);
        ASSERT_NE(file, nullptr);
        file->Puts(std::string("ab"));
        file->Puts(std::u16string(u"\u00E9\u20AC"));
        file->Printf("%d-%s", 42, "x");
    }
    // The UTF-16 text is written as its raw code units, low byte first: é becomes E9 00 and €
    // becomes AC 20. The explicit length of 10 keeps the zero byte inside the expected string.
    EXPECT_EQ(Disk_Content(path), std::string("ab\xE9\x00\xAC\x20" "42-x", 10));
}

TEST(FileFILETest, PrintfKeepsAtMost1023Bytes)
{
    const std::string path = TestHome::Make_Folder("printf") + "long.txt";
    {
        std::unique_ptr<File> file = Open_File(path, "wb", ABSOLUTE_DIRECTORY);
        ASSERT_NE(file, nullptr);
        // Of 5000 bytes of output, only the first 1023 reach the disk.
        file->Printf("%s", std::string(5000, 'z').c_str());
    }
    EXPECT_EQ(Disk_Content(path), std::string(1023, 'z'));
}

TEST(FileFILETest, SizeAndLoadingKeepThePosition)
{
    const std::string path = TestHome::Make_Folder("load") + "in.bin";
    std::ofstream(path, std::ios::binary) << "one\ntwo";
    std::unique_ptr<File> file = Open_File(path, "rb", ABSOLUTE_DIRECTORY);
    ASSERT_NE(file, nullptr);
    char line[16];
    ASSERT_NE(file->Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "one\n");
    // Asked after the first line, Get_Size still reports all 7 bytes. Neither it nor
    // Load_To_Memory moves the position from 4, so the second Gets continues with "two".
    EXPECT_EQ(file->Get_Size(), 7);
    std::unique_ptr<FileMem> memory = file->Load_To_Memory();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(Read_All(*memory), "one\ntwo");
    EXPECT_EQ(file->Tell(), 4);
    ASSERT_NE(file->Gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "two");
    EXPECT_EQ(file->Gets(line, sizeof line), nullptr);
    EXPECT_TRUE(file->Eof());
}

TEST(FileFILETest, AFolderIsNotAFile)
{
    const std::string folder = TestHome::Make_Folder("not-a-file");
    EXPECT_EQ(Open_File(folder, "rb", ABSOLUTE_DIRECTORY), nullptr);
    Platform::Set_Data_Directory(folder);
    // An empty name in the resources directory names the data folder itself, which is refused like
    // any other folder.
    EXPECT_EQ(Open_File("", "rb", RESOURCES_DIRECTORY), nullptr);
    Platform::Set_Data_Directory("");
}
