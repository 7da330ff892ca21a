#include "engine/core/Exception.h"
#include "engine/core/file/FilePack.h"
#include "PackBytes.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

class FilePackTest : public testing::Test
{
protected:
    void SetUp() override { folder = TestHome::Make_Folder("filepack"); }

    std::unique_ptr<FilePack> Load(const PackBytes& pack, const std::string& name = "test.bin")
    {
        pack.Save(folder + name);
        return FilePack::Load(folder + name, ABSOLUTE_DIRECTORY);
    }

    // The message Open throws for `entry`, or "" when it opens.
    static std::string Open_Failure(FilePack& pack, const std::string& entry)
    {
        try {
            pack.Open(entry, "rb");
            return "";
        } catch (const Nimbo::Exception& error) {
            return error.Get_Message();
        }
    }

    std::string folder;
};

} // namespace

TEST_F(FilePackTest, ReadsAPackWrittenByAnotherProgram)
{
    const std::string music(3000, 'm');
    PackBytes pack;
    pack.Entry("sounds/cash.wav", 0, "compressed payload, compressed payload")
        .Entry("gui/logo.png", 1, "stored bytes")
        .Entry("music/theme.ogg", 2, music)
        .Entry("empty.txt", 0, "");
    std::unique_ptr<FilePack> loaded = Load(pack);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Get_Entries().size(), 4u);

    std::unique_ptr<File> compressed = loaded->Open("sounds/cash.wav", "rb");
    ASSERT_NE(compressed, nullptr);
    EXPECT_EQ(Read_All(*compressed), "compressed payload, compressed payload");
    std::unique_ptr<File> stored = loaded->Open("gui/logo.png", "rb");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Read_All(*stored), "stored bytes");
    std::unique_ptr<File> empty = loaded->Open("empty.txt", "rb");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Get_Size(), 0);

    // Streamed entries are read in place, through their own read-only handle,
    // whatever mode the caller asked for.
    std::unique_ptr<File> streamed = loaded->Open("music/theme.ogg", "r+b");
    ASSERT_NE(streamed, nullptr);
    EXPECT_EQ(streamed->Get_Size(), 3000);
    EXPECT_EQ(Read_All(*streamed), music);
    EXPECT_THROW(streamed->Write("x", 1, 1), Nimbo::Exception);

    EXPECT_EQ(loaded->Open("sounds/CASH.wav", "rb"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(loaded->Open("missing", "rb"), nullptr);
}

TEST_F(FilePackTest, HeaderTextIgnoresCaseButMustMatch)
{
    EXPECT_NE(Load(PackBytes("resources pack").Entry("a", 1, "x")), nullptr);
    EXPECT_NE(Load(PackBytes("Resources Pack")), nullptr) << "a pack may be empty";
    for (const char* header : {"RESOURCES PACKS", "RESOURCES PAC", "", "OTHER PACK"}) {
        try {
            Load(PackBytes(header), "bad-header.bin");
            ADD_FAILURE() << header;
        } catch (const Nimbo::Exception& error) {
            EXPECT_EQ(error.Get_Message(), "FilePack file not found -> " + folder + "bad-header.bin");
        }
    }
}

TEST_F(FilePackTest, ALaterEntryOfTheSameNameWins)
{
    std::unique_ptr<FilePack> loaded = Load(PackBytes().Entry("a.txt", 0, "first").Entry("a.txt", 1, "second"));
    ASSERT_NE(loaded, nullptr);
    std::unique_ptr<File> file = loaded->Open("a.txt", "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Read_All(*file), "second");
}

TEST_F(FilePackTest, DamagedEntriesFailWhenOpened)
{
    PackBytes pack;
    pack.Entry("intact.txt", 0, "some text that compresses, some text that compresses");
    pack.Entry("damaged.txt", 0, "some text that compresses, some text that compresses");
    pack.bytes[pack.bytes.size() - 8] ^= 0x55; // inside the deflate stream
    pack.Entry("bad-trailer.txt", 0, "");
    pack.bytes.back() ^= 0x01; // the zlib trailer: inflate refuses
    pack.Entry("wrong-crc.txt", 0, "data", PackBytes::Crc("other"));
    pack.Entry("stored-wrong-crc.txt", 1, "data", 12345);
    // Inflates to less than it claims; the CRC matches the claim padded with zeros.
    const std::string padded("abc\0\0", 5);
    pack.String("short.txt").U32(PackBytes::Crc(padded)).U32(0).U32(5).String(PackBytes::Compress("abc"));
    pack.String("mode-7.txt").U32(0).U32(7).U32(4).U32(4).Raw("data");
    std::unique_ptr<FilePack> loaded = Load(pack);
    ASSERT_NE(loaded, nullptr);

    EXPECT_EQ(Open_Failure(*loaded, "intact.txt"), "");
    EXPECT_EQ(Open_Failure(*loaded, "damaged.txt"), "FilePack crc32 fail -> damaged.txt");
    EXPECT_EQ(Open_Failure(*loaded, "bad-trailer.txt"), "FilePack crc32 fail -> bad-trailer.txt");
    EXPECT_EQ(Open_Failure(*loaded, "wrong-crc.txt"), "FilePack crc32 fail -> wrong-crc.txt");
    EXPECT_EQ(Open_Failure(*loaded, "short.txt"), "FilePack crc32 fail -> short.txt");
    EXPECT_EQ(Open_Failure(*loaded, "mode-7.txt"), "FilePack unknown compression mode to the file -> mode-7.txt");

    // Stored entries are taken as they are.
    std::unique_ptr<File> stored = loaded->Open("stored-wrong-crc.txt", "rb");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Read_All(*stored), "data");
}

TEST_F(FilePackTest, HostileDirectoriesAreRefusedAsDamagedPacks)
{
    const std::string long_name(512, 'n');
    PackBytes empty_file;
    empty_file.bytes.clear();
    struct Case
    {
        const char* what;
        PackBytes pack;
    };
    Case cases[] = {
        {"header length over 511", PackBytes(std::string(600, 'R'))},
        {"empty file", empty_file},
        {"empty header text", PackBytes("")},
        {"entry past the end of the file", PackBytes().String("a").U32(0).U32(1).U32(4).U32(100).Raw("data")},
        {"stored size past the end", PackBytes().String("a").U32(0).U32(2).U32(4).U32(0xFFFFFFFF).Raw("data")},
        {"huge unpacked size", PackBytes().String("a").U32(0).U32(0).U32(0xFFFFFFFF).U32(4).Raw("data")},
        {"more than deflate can give", PackBytes().String("a").U32(0).U32(0).U32(5000).U32(4).Raw("data")},
        {"stored entry larger than its bytes", PackBytes().String("a").U32(0).U32(1).U32(8).U32(4).Raw("data")},
        {"streamed entry larger than its bytes", PackBytes().String("a").U32(0).U32(2).U32(8).U32(4).Raw("data")},
        {"truncated name", PackBytes().U32(10).Raw("abc")},
        {"name longer than 511", PackBytes().String(long_name).U32(0).U32(1).U32(0).U32(0)},
        {"record cut after its name", PackBytes().String("a").U32(0).U32(1)},
        {"stray bytes after the last entry", PackBytes().Entry("a", 1, "x").Raw("\x01\x02")},
    };
    for (Case& c : cases) {
        c.pack.Save(folder + "hostile.bin");
        try {
            FilePack::Load(folder + "hostile.bin", ABSOLUTE_DIRECTORY);
            ADD_FAILURE() << c.what;
        } catch (const Nimbo::Exception& error) {
            EXPECT_EQ(error.Get_Message(), "FilePack file not found -> " + folder + "hostile.bin") << c.what;
        }
    }
}

TEST_F(FilePackTest, AMissingPackFileIsNoPack)
{
    EXPECT_EQ(FilePack::Load(folder + "absent.bin", ABSOLUTE_DIRECTORY), nullptr);
}

TEST_F(FilePackTest, AStreamedEntryNeedsThePackOnDisk)
{
    PackBytes pack;
    pack.Entry("music.ogg", 2, "notes");
    std::string path = folder + "moved.bin";
    pack.Save(path);
    std::unique_ptr<FilePack> loaded = FilePack::Load(path, ABSOLUTE_DIRECTORY);
    ASSERT_NE(loaded, nullptr);
    std::remove(path.c_str());
    EXPECT_EQ(Open_Failure(*loaded, "music.ogg"), "FilePack cannot open a second handle to the file -> music.ogg");
}
