/*
 * Tests a pack writer by adding entries in three storage modes, writing them to a real file and
 * comparing the bytes with a pack built by hand through PackBytes. The same file is then loaded
 * with FilePack and every entry is read back. A second test checks which Add calls throw, and that
 * a refused call leaves the entry list as it was.
 */
#include "engine/core/Exception.h"
#include "engine/core/file/FilePack.h"
#include "engine/core/file/PackWriter.h"
#include "PackBytes.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Views the characters of a string as bytes without copying, so the span is only usable while the
// viewed text is alive.
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Write_Pack(const PackWriter& writer, const std::string& path)
{
    std::unique_ptr<File> file = Open_File(path, "wb", ABSOLUTE_DIRECTORY);
    EXPECT_TRUE(file && writer.Write(*file));
    // The File is destroyed before the path is read back, so the bytes compared are what it leaves
    // on disk once closed.
    file.reset();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

TEST(PackWriterTest, WritesExactlyTheFormatAndReadsBack)
{
    const std::string folder = TestHome::Make_Folder("packwriter");
    const std::string text(2000, 't');
    PackWriter writer;
    writer.Add("data/text.xml", PACK_COMPRESSED, Bytes(text));
    writer.Add("gui/image.png", PACK_IN_MEMORY, Bytes("png"));
    writer.Add("music/theme.ogg", PACK_STREAMED, Bytes("ogg stream"));
    writer.Add("empty", PACK_COMPRESSED, {});
    const std::string written = Write_Pack(writer, folder + "out.bin");

    // The same records a hand-made pack has, byte for byte.
    PackBytes expected;
    // The compressed bytes are taken from the writer itself, so the comparison pins the record
    // layout around them rather than the compressor's exact output.
    std::string compressed(writer.Get_Entries()[0].stored.begin(), writer.Get_Entries()[0].stored.end());
    // A compressed record is the name, the checksum of the original text, mode 0, the original
    // length 2000 and then the stored bytes.
    expected.String("data/text.xml").U32(PackBytes::Crc(text)).U32(0).U32(2000).String(compressed);
    expected.Entry("gui/image.png", 1, "png").Entry("music/theme.ogg", 2, "ogg stream");
    // The empty entry's stored bytes are taken from the writer too, rather than assumed to be
    // nothing.
    std::string empty(writer.Get_Entries()[3].stored.begin(), writer.Get_Entries()[3].stored.end());
    expected.String("empty").U32(PackBytes::Crc("")).U32(0).U32(0).String(empty);
    EXPECT_EQ(written, expected.bytes);
    EXPECT_LT(compressed.size(), 100u);

    std::unique_ptr<FilePack> pack = FilePack::Load(folder + "out.bin", ABSOLUTE_DIRECTORY);
    ASSERT_NE(pack, nullptr);
    // Each name must open from the loaded pack and read back exactly its original content, the
    // empty entry included.
    for (const auto& [name, content] : {std::pair<std::string, std::string>{"data/text.xml", text},
                                        {"gui/image.png", "png"}, {"music/theme.ogg", "ogg stream"}, {"empty", ""}}) {
        std::unique_ptr<File> file = pack->Open(name, "rb");
        ASSERT_NE(file, nullptr) << name;
        EXPECT_EQ(Read_All(*file), content) << name;
    }
}

TEST(PackWriterTest, RefusesWhatNoReaderWouldAccept)
{
    PackWriter writer;
    // A 511-character name is accepted, which makes 512 the first length refused; the same name
    // comes back below under another mode.
    writer.Add(std::string(511, 'n'), PACK_IN_MEMORY, Bytes("x"));
    const std::pair<std::string, PackMode> refused[] = {
        {"", PACK_IN_MEMORY},
        {std::string(512, 'n'), PACK_IN_MEMORY},
        {std::string(511, 'n'), PACK_COMPRESSED}, // twice
        {"odd-mode", static_cast<PackMode>(3)},
    };
    for (const auto& [name, mode] : refused)
        EXPECT_THROW(writer.Add(name, mode, Bytes("x")), Nimbo::Exception) << name.size() << " " << mode;
    // Only the first Add remains, so every refused call left the entries untouched.
    EXPECT_EQ(writer.Get_Entries().size(), 1u);
}
