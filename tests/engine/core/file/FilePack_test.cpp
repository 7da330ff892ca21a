/*
 * Tests reading resource packs that PackBytes writes byte by byte. Entries may be stored
 * compressed, stored plainly, or streamed from the pack on disk. Header and directory checks make
 * Load throw messages that name the pack, the byte offset and what is wrong. Damage inside an
 * entry is only detected by Open, and missing or folder paths are handled separately. The fixture
 * saves each pack into its own folder and loads it by absolute path.
 */
#include "engine/core/Exception.h"
#include "engine/core/file/FilePack.h"
#include "PackBytes.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FilePackTest : public testing::Test
{
protected:
    void SetUp() override { folder = TestHome::Make_Folder("filepack"); }

    // Saves before loading because Load reads from disk; the default name fixes the pack path that
    // appears in Open's messages.
    std::unique_ptr<FilePack> Load(const PackBytes& pack, const std::string& name = "test.bin")
    {
        pack.Save(folder + name);
        return FilePack::Load(folder + name, ABSOLUTE_DIRECTORY);
    }

    // The message Load throws for `pack` saved as "damaged.bin", or "" when
    // it loads.
    std::string Load_Failure(const PackBytes& pack)
    {
        // Saved as damaged.bin so the expected messages can include that path.
        try {
            Load(pack, "damaged.bin");
            return "";
        } catch (const Nimbo::Exception& error) {
            return error.Get_Message();
        }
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
    // As PackBytes::Entry writes them, mode 0 is compressed, 1 is stored and 2 is streamed. The
    // empty entry checks that zero bytes load as an empty file.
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
    // Writing through the handle throws, although r+b was asked for.
    EXPECT_THROW(streamed->Write("x", 1, 1), Nimbo::Exception);

    EXPECT_EQ(loaded->Open("sounds/CASH.wav", "rb"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(loaded->Open("missing", "rb"), nullptr);
}

TEST_F(FilePackTest, HeaderTextIgnoresCaseButMustMatch)
{
    // Lower case header text loads.
    EXPECT_NE(Load(PackBytes("resources pack").Entry("a", 1, "x")), nullptr);
    EXPECT_NE(Load(PackBytes("Resources Pack")), nullptr) << "a pack may be empty";
    // Longer, shorter, empty, different and hyphenated texts all fail, so the whole 14-character
    // text must match apart from case.
    for (const char* header : {"RESOURCES PACKS", "RESOURCES PAC", "", "OTHER PACK", "RESOURCES-PACK"})
        EXPECT_EQ(Load_Failure(PackBytes(header).Entry("a", 1, "x")),
                  "The resource pack " + folder + "damaged.bin" +
                      " is damaged (bad header): it does not begin with the text \"RESOURCES PACK\"")
            << header;
}

TEST_F(FilePackTest, ALaterEntryOfTheSameNameWins)
{
    // A lookup by name gives the later record.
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
    // Loading does not check entry data, so the pack still loads and only Open of this entry
    // fails.
    pack.bytes[pack.bytes.size() - 8] ^= 0x55; // inside the deflate stream
    // The entry's payload is empty, so the last byte of the pack belongs to its compressed
    // stream's trailer.
    pack.Entry("bad-trailer.txt", 0, "");
    pack.bytes.back() ^= 0x01; // the zlib trailer: inflate refuses
    // The CRC of other text makes an intact payload fail its check.
    pack.Entry("wrong-crc.txt", 0, "data", PackBytes::Crc("other"));
    // Mode 1 with a wrong CRC, which Open is expected to let through.
    pack.Entry("stored-wrong-crc.txt", 1, "data", 12345);
    // Inflates to less than it claims; the CRC matches the claim padded with zeros.
    const std::string padded("abc\0\0", 5);
    // Written field by field: the name, the CRC of the padded text, mode 0 and a claimed size of
    // 5. Then come the compressed 3 bytes as a length and data. Inflating yields only 3 bytes, so
    // Open fails even though a CRC over 5 bytes would match.
    pack.String("short.txt").U32(PackBytes::Crc(padded)).U32(0).U32(5).String(PackBytes::Compress("abc"));
    // Mode 7 with both sizes 4 passes the directory checks; the unknown mode is only reported when
    // the entry is opened.
    pack.String("mode-7.txt").U32(0).U32(7).U32(4).U32(4).Raw("data");
    std::unique_ptr<FilePack> loaded = Load(pack);
    ASSERT_NE(loaded, nullptr);

    // Open's messages end with the path of the pack that Load saved as test.bin.
    const std::string in_pack = " (in " + folder + "test.bin)";
    EXPECT_EQ(Open_Failure(*loaded, "intact.txt"), "");
    EXPECT_EQ(Open_Failure(*loaded, "damaged.txt"), "FilePack crc32 fail -> damaged.txt" + in_pack);
    EXPECT_EQ(Open_Failure(*loaded, "bad-trailer.txt"), "FilePack crc32 fail -> bad-trailer.txt" + in_pack);
    EXPECT_EQ(Open_Failure(*loaded, "wrong-crc.txt"), "FilePack crc32 fail -> wrong-crc.txt" + in_pack);
    EXPECT_EQ(Open_Failure(*loaded, "short.txt"), "FilePack crc32 fail -> short.txt" + in_pack);
    EXPECT_EQ(Open_Failure(*loaded, "mode-7.txt"), "FilePack unknown compression mode to the file -> mode-7.txt" + in_pack);

    // Stored entries are taken as they are.
    std::unique_ptr<File> stored = loaded->Open("stored-wrong-crc.txt", "rb");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Read_All(*stored), "data");
}

TEST_F(FilePackTest, HostileDirectoriesAreRefusedWithWhatIsWrongAndWhere)
{
    // 512 bytes is one over the 511-byte name limit.
    const std::string long_name(512, 'n');
    PackBytes empty_file;
    empty_file.bytes.clear();
    struct Case
    {
        const char* what;
        PackBytes pack;
        const char* reason; // after "The resource pack PATH is damaged "
    };
    // The first record starts at byte 18, after the header's length and text.
    Case cases[] = {
        {"header length over 511", PackBytes(std::string(600, 'R')), "(bad header): "},
        {"empty file", empty_file, "(bad header): it does not begin with the text \"RESOURCES PACK\", it is only 0 bytes"},
        {"empty header text", PackBytes(""), "(bad header): "},
        {"entry past the end of the file", PackBytes().String("a").U32(0).U32(1).U32(4).U32(100).Raw("data"),
         "(truncated): the entry at byte 18, \"a\", needs 100 stored bytes, the file has 4 left"},
        {"stored size past the end", PackBytes().String("a").U32(0).U32(2).U32(4).U32(0xFFFFFFFF).Raw("data"),
         "(truncated): the entry at byte 18, \"a\", needs 4294967295 stored bytes"},
        {"huge unpacked size", PackBytes().String("a").U32(0).U32(0).U32(0xFFFFFFFF).U32(4).Raw("data"),
         "(directory out of range): the entry at byte 18, \"a\", claims 4294967295 bytes unpacked"},
        {"more than deflate can give", PackBytes().String("a").U32(0).U32(0).U32(5000).U32(4).Raw("data"),
         "(directory out of range): the entry at byte 18, \"a\", claims 5000 bytes unpacked from 4 stored in mode 0"},
        {"stored entry larger than its bytes", PackBytes().String("a").U32(0).U32(1).U32(8).U32(4).Raw("data"),
         "(directory out of range): the entry at byte 18, \"a\", claims 8 bytes unpacked from 4 stored in mode 1"},
        {"streamed entry larger than its bytes", PackBytes().String("a").U32(0).U32(2).U32(8).U32(4).Raw("data"),
         "(directory out of range): the entry at byte 18, \"a\", claims 8 bytes unpacked from 4 stored in mode 2"},
        {"truncated name", PackBytes().U32(10).Raw("abc"),
         "(truncated): the entry at byte 18 is cut short after 7 of its 30 record bytes"},
        {"name longer than 511", PackBytes().String(long_name).U32(0).U32(1).U32(0).U32(0),
         "(directory out of range): the entry at byte 18 has a name of 512 bytes, more than 511"},
        {"record cut after its name", PackBytes().String("a").U32(0).U32(1),
         "(truncated): the entry at byte 18 is cut short after 13 of its 21 record bytes"},
        {"stray bytes after the last entry", PackBytes().Entry("a", 1, "x").Raw("\x01\x02"),
         "(truncated): the entry at byte 40 is cut short after 2 bytes"},
        {"control characters in a name", PackBytes().String("a\nb\x1b").U32(0).U32(1).U32(0).U32(9),
         "(truncated): the entry at byte 18, \"a?b?\", needs 9 stored bytes"},
    };
    // A record is a 4-byte name length, the name, four 4-byte fields, then the stored bytes. So
    // U32(10) with "abc" is 7 of 4 + 10 + 16 = 30 bytes, and a name "a" with two fields is 13 of 5
    // + 16 = 21. The entry after Entry("a", 1, "x") starts at 18 + 5 + 16 + 1 = 40. Control
    // characters in a name are shown as ?.
    for (Case& c : cases) {
        const std::string failure = Load_Failure(c.pack);
        // rfind at 0 tests that the message starts with the expected text, so a case may give only
        // the start of its reason.
        EXPECT_EQ(failure.rfind("The resource pack " + folder + "damaged.bin is damaged " + c.reason, 0), 0u)
            << c.what << ": " << failure;
    }
}

// What a damaged download or a full disk leaves of a real pack.
TEST_F(FilePackTest, DamagedCopiesOfAPackSayWhatIsWrong)
{
    PackBytes pack;
    pack.Entry("build.cfg", 0, "<Build/>").Entry("music/theme.ogg", 2, std::string(300, 'm'));
    // The intact bytes, which each damaged case cuts, extends or rewrites.
    const std::string intact = pack.bytes;
    const std::string tail = "GARBAGE AFTER THE LAST ENTRY";
    struct Case
    {
        const char* what;
        std::string bytes;
        std::string reason;
    };
    // The streamed record has 4 + 15 + 16 = 35 bytes before its 300 stored bytes, so it starts 335
    // bytes from the end. The trailing garbage is read as a next record whose first four letters
    // form a name length far over 511. "RESOURCES JUNK" has the same 14 letters as the real
    // header, so substr(18) keeps the entries at their offsets.
    const Case cases[] = {
        {"cut by one byte", intact.substr(0, intact.size() - 1),
         "(truncated): the entry at byte " + std::to_string(intact.size() - 300 - 35) +
             ", \"music/theme.ogg\", needs 300 stored bytes, the file has 299 left"},
        {"trailing garbage", intact + tail,
         "(directory out of range): the entry at byte " + std::to_string(intact.size()) + " has a name of "},
        {"wrong header", PackBytes("RESOURCES JUNK").bytes + intact.substr(18),
         "(bad header): it does not begin with the text \"RESOURCES PACK\""},
    };
    for (const Case& c : cases) {
        PackBytes damaged;
        damaged.bytes = c.bytes;
        const std::string failure = Load_Failure(damaged);
        EXPECT_EQ(failure.rfind("The resource pack " + folder + "damaged.bin is damaged " + c.reason, 0), 0u)
            << c.what << ": " << failure;
    }
    PackBytes whole;
    whole.bytes = intact;
    // The intact copy must still load, so the failures above come from the damage alone.
    EXPECT_EQ(Load_Failure(whole), "");
}

TEST_F(FilePackTest, AFolderInThePlaceOfThePackIsNoPack)
{
    const std::string path = folder + "folder.bin";
    std::filesystem::create_directories(path);
    try {
        // A folder at the pack path throws, unlike a missing path, which returns null.
        FilePack::Load(path, ABSOLUTE_DIRECTORY);
        ADD_FAILURE();
    } catch (const Nimbo::Exception& error) {
        EXPECT_EQ(error.Get_Message(), "The resource pack " + path + " cannot be read: it is a folder");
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
    // The directory is already in memory, but opening a streamed entry needs the pack file again,
    // so Open fails once the file is deleted.
    std::remove(path.c_str());
    EXPECT_EQ(Open_Failure(*loaded, "music.ogg"), "FilePack cannot open a second handle to the file -> music.ogg (in " + path + ")");
}
