/*
 * Tests the archive's block format against files built and taken apart with zlib directly. Each
 * block is a 12-byte header (CRC-32, raw size and packed size, each 4 bytes little-endian)
 * followed by zlib data, and a block holds at most 32768 raw bytes. The writer tests check how
 * values are cut into blocks, when a block is written and that write failures are reported. The
 * reader tests load hand-assembled streams and map each kind of damage to the exact exception text
 * it must raise.
 */
#include "ArchiveFiles.h"
#include "TestObjects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// These strings are compared with what() by EXPECT_STREQ, so they must match the thrown text
// character for character.
constexpr const char* Uncompressing = "Error while uncompressing";
constexpr const char* Size_Mismatch = "Size missmatch when reading serializable file";
constexpr const char* Crc_Mismatch = "Crc32 missmatch when reading serializable file";

// ---- Writing -------------------------------------------------------------

TEST(ArchiveWriter, WritingNothingLeavesAnEmptyFile)
{
    // With no values stored, no block is written at all, so the file stays empty.
    EXPECT_THAT(Store([](Archive&) {}), IsEmpty());
}

// The block a reader of the format expects, down to zlib's level-1 bytes.
TEST(ArchiveWriter, OneIntIsOneLevelOneBlock)
{
    const Bytes file = Store([](Archive& archive) {
        int32_t seven = 7;
        archive & seven;
    });
    EXPECT_EQ(file, Assemble_Block({7, 0, 0, 0}, 1));
    const std::vector<Block> blocks = Split_Blocks(file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].raw, 4u);
    // The packed size is the file length minus the 12-byte header.
    EXPECT_EQ(blocks[0].packed, file.size() - 12);
    EXPECT_THAT(Inflate(blocks[0]), ElementsAre(7, 0, 0, 0));
}

// 32764 bytes, a double across the boundary, then 7228 more bytes.
TEST(ArchiveWriter, ValueStraddlingABlockBoundaryIsSplitAndReadBackWhole)
{
    // 32764 bytes plus 8 for the double make 32772. The first block fills at 32768 and takes the
    // double's low 4 bytes, and the next block starts with the other 4. That gives 4 + 7228 = 7232
    // raw bytes in the second block.
    const double straddler = -1234.5678e90;
    const Bytes file = Store([&](Archive& archive) {
        for (int i = 0; i < 32764; ++i) {
            // The truncated i * 7 gives each position a known byte, so a misplaced byte shows up
            // when the data is read back.
            auto byte = static_cast<uint8_t>(i * 7);
            archive & byte;
        }
        double value = straddler;
        archive & value;
        for (int i = 0; i < 7228 / 4; ++i) {
            int32_t value = i;
            archive & value;
        }
    });

    const std::vector<Block> blocks = Split_Blocks(file);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].raw, 32768u);
    EXPECT_EQ(blocks[1].raw, 7232u);
    const Bytes head = Inflate(blocks[0]);
    const Bytes tail = Inflate(blocks[1]);
    const auto bits = std::bit_cast<uint64_t>(straddler);
    for (int i = 0; i < 4; ++i) {
        // The double is expected in little-endian order: its low half ends block 0 and its high
        // half starts block 1.
        EXPECT_EQ(head[32764 + i], static_cast<uint8_t>(bits >> (8 * i)));
        EXPECT_EQ(tail[i], static_cast<uint8_t>(bits >> (8 * (i + 4))));
    }

    Load(file, [&](Archive& archive) {
        for (int i = 0; i < 32764; ++i) {
            uint8_t byte = 0;
            archive & byte;
            ASSERT_EQ(byte, static_cast<uint8_t>(i * 7));
        }
        double value = 0;
        // Reading across the boundary must join both halves into the exact original value.
        archive & value;
        EXPECT_EQ(value, straddler);
        for (int i = 0; i < 7228 / 4; ++i) {
            int32_t value = -1;
            archive & value;
            ASSERT_EQ(value, i);
        }
    });
}

// A full block waits for more data, so the stream never ends with an empty
// block (which a reader would refuse).
TEST(ArchiveWriter, ExactlyOneFullBlockIsOneBlock)
{
    const Bytes file = Store([](Archive& archive) {
        // 8192 ints of 4 bytes each fill exactly 32768 bytes.
        for (int i = 0; i < 32768 / 4; ++i) {
            int32_t value = i;
            archive & value;
        }
    });
    const std::vector<Block> blocks = Split_Blocks(file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].raw, 32768u);
}

TEST(ArchiveWriter, FinishWritesThePartialBlockAndLaterValuesStartANewOne)
{
    const std::string path = TestHome::Path() + "finish.bin";
    {
        FileFILE file(std::fopen(path.c_str(), "wb"));
        ArchiveWriter writer(file);
        int32_t value = 1;
        writer & value;
        // Finish must push the partial block to disk at once, which the next line checks by
        // reading the file back.
        EXPECT_TRUE(writer.Finish());
        EXPECT_EQ(Split_Blocks(Read_Whole_File(path)).size(), 1u); // on disk already
        EXPECT_TRUE(writer.Finish());                              // nothing new: no empty block
        value = 2;
        // A value written after Finish starts a new block, which the destructor then writes, so
        // two blocks appear on disk.
        writer & value;
    }
    const std::vector<Block> blocks = Split_Blocks(Read_Whole_File(path));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_THAT(Inflate(blocks[1]), ElementsAre(2, 0, 0, 0));
}

// A full disk must not pass for a good save, and the destructor, which may
// run while an exception unwinds, must not throw.
TEST(ArchiveWriter, FinishReportsAFileThatRefusesTheBlock)
{
    const std::string path = TestHome::Path() + "read-only.bin";
    // The file is created empty and then reopened with "rb", so every write to it fails.
    std::fclose(std::fopen(path.c_str(), "wb"));
    FileFILE file(std::fopen(path.c_str(), "rb"));
    std::string text = "lost";
    {
        ArchiveWriter writer(file);
        writer & text;
        EXPECT_FALSE(writer.Finish());
    }
    // The second writer is never finished, so its destructor meets the write failure itself and
    // must log it rather than throw.
    EXPECT_NO_THROW({
        ArchiveWriter writer(file);
        writer & text;
    });
    EXPECT_THAT(TestHome::Read_Log(), testing::HasSubstr("ArchiveWriter::~ArchiveWriter -> The archive was not written whole"));
    EXPECT_THAT(TestHome::Read_Log(), testing::HasSubstr("ArchiveWriter::Write_Block -> The file did not take a whole block"));
}

// ---- Reading a stream made without the archive --------------------------

// Blocks built here with zlib at several levels and cut at odd places: the
// reader takes the format, not just its own writer's output.
TEST(ArchiveReader, ReadsAHandAssembledArchive)
{
    const Bytes stream = StreamBuilder()
                             .I32(-7)
                             .Text("Runway")
                             .I32(2).Raw({'A', 0, 0xAC, 0x20}) // wide string "A€"
                             .Raw({0x00, 0x00, 0x80, 0x3F})    // 1.0f
                             .Byte(1)
                             .I32(0)                           // null object
                             .Get();
    Bytes file;
    // Block sizes grow 5, 7, 9, … and zlib levels cycle through 0, 4, 8, 2, 6, so values are cut
    // at odd places and the blocks are packed in differing ways.
    for (size_t at = 0, size = 5, level = 0; at < stream.size(); at += size, size += 2, level = (level + 4) % 10) {
        const size_t end = std::min(stream.size(), at + size);
        const Bytes block = Assemble_Block(Bytes(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(end)),
                                           static_cast<int>(level));
        file.insert(file.end(), block.begin(), block.end());
    }

    int32_t number = 0;
    std::string name;
    std::u16string wide;
    float f = 0;
    bool flag = false;
    // The pointer starts non-null, so reading the null object is seen as a change to nullptr.
    ArchiveTest::Tag sentinel;
    Object* object = &sentinel;
    Load(file, [&](Archive& archive) { archive & number & name & wide & f & flag & object; });
    EXPECT_EQ(number, -7);
    EXPECT_EQ(name, "Runway");
    EXPECT_EQ(wide, u"A\u20AC");
    EXPECT_EQ(f, 1.0f);
    EXPECT_TRUE(flag);
    EXPECT_EQ(object, nullptr);
}

// ---- Damaged streams ---------------------------------------------------------

Bytes Two_Ints()
{
    // Two int32 values give one block of 8 raw bytes, the base that each damage case alters.
    return StreamBuilder().I32(11).I32(22).Archive_File();
}

void Set_U32(Bytes& file, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

struct Damage
{
    const char* what;
    Bytes (*make)();
    const char* error;
};

// Each case damages one field or cuts the file, and the expected message shows which check catches
// it. A packed size of 0, noise, truncation or a stream shorter than the two values read all end
// as an uncompressing error. The CRC and the size fields each have their own message.
const Damage damages[] = {
    {"crc altered", [] { Bytes f = Two_Ints(); f[0] ^= 1; return f; }, Crc_Mismatch},
    {"raw size 0", [] { Bytes f = Two_Ints(); Set_U32(f, 4, 0); return f; }, Size_Mismatch},
    {"raw size above a block", [] { Bytes f = Two_Ints(); Set_U32(f, 4, 32769); return f; }, Size_Mismatch},
    {"raw size negative", [] { Bytes f = Two_Ints(); Set_U32(f, 4, 0xFFFFFFFF); return f; }, Size_Mismatch},
    {"raw size not what inflates", [] { Bytes f = Two_Ints(); Set_U32(f, 4, 7); return f; }, Size_Mismatch},
    {"packed size above zlib's bound", [] {
         Bytes f = Two_Ints();
         Set_U32(f, 8, static_cast<uint32_t>(compressBound(32768) + 1));
         // Padding the file to the claimed length means the packed-size check, not the end of the
         // file, is what rejects it.
         f.resize(f.size() + compressBound(32768), 0);
         return f;
     }, Size_Mismatch},
    {"packed size negative", [] { Bytes f = Two_Ints(); Set_U32(f, 8, 0x80000000); return f; }, Size_Mismatch},
    {"packed size 0", [] { Bytes f = Two_Ints(); Set_U32(f, 8, 0); return f; }, Uncompressing},
    {"zlib data is noise", [] {
         Bytes f = Two_Ints();
         // The header is kept and everything from offset 12 on is overwritten with a repeating
         // pattern.
         for (size_t i = 12; i < f.size(); ++i)
             f[i] = static_cast<uint8_t>(i * 37);
         return f;
     }, Uncompressing},
    {"file cut inside the header", [] { Bytes f = Two_Ints(); f.resize(7); return f; }, Uncompressing},
    {"file cut inside the data", [] { Bytes f = Two_Ints(); f.pop_back(); return f; }, Uncompressing},
    {"empty file", [] { return Bytes(); }, Uncompressing},
    {"stream shorter than the values", [] { return StreamBuilder().I32(11).Archive_File(); }, Uncompressing},
};

TEST(ArchiveReader, DamagedStreamsThrowTheirError)
{
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const Bytes file = damage.make();
        // Every case reads two ints. In the shortest stream the second read runs past the data.
        EXPECT_ARCHIVE_ERROR(Load(file,
                                  [](Archive& archive) {
                                      int32_t a = 0, b = 0;
                                      archive & a & b;
                                  }),
                             damage.error);
    }
}

} // namespace
