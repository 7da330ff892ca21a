/*
 * Tests the built packer executable end to end. Each test writes a data folder under its own
 * test-home folder and runs the packer through the shell with its output captured to files. The
 * pack is checked by loading it with the engine's FilePack and through the packer's own list and
 * extract commands. The cases cover default and rule-chosen modes, repeatable builds, damaged and
 * truncated packs, and bad rule files and arguments.
 */
#include "engine/core/file/FilePack.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

struct PackerRun
{
    int status;
    std::string out;
    std::string err;
};

std::string Content(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Put(const std::string& path, const std::string& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Eight lowercase hex digits of the zlib CRC-32, the same form the packer's listing prints.
std::string Crc_Hex(const std::string& data)
{
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08lx", crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
    return hex;
}

// Runs the built packer; whatever it might log goes to the test home.
class PackerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        work = TestHome::Make_Folder(testing::UnitTest::GetInstance()->current_test_info()->name());
        data = work + "data/";
        pack = work + "pack.bin";
    }

    PackerRun Packer(const std::string& arguments)
    {
        // XDG_DATA_HOME sends whatever the packer logs into the test home. The arguments are
        // pasted in unquoted, so callers quote their own paths.
        std::string command = "XDG_DATA_HOME='" + TestHome::Path() + "' '" FARHOPS_BUILD_DIR "/tools/packer' " +
                              arguments + " >'" + work + "out' 2>'" + work + "err'";
        int status = std::system(command.c_str());
        // A packer ended by a signal reports -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Content(work + "out"), Content(work + "err")};
    }

    std::string work, data, pack;
};

} // namespace

TEST_F(PackerTest, BuildListAndExtractRoundTrip)
{
    // 300 KiB is above the 256 KiB threshold, so this Ogg is streamed even though it is not in a
    // music folder.
    const std::string big_music(300 * 1024, 'b');
    const std::string files[][2] = {
        {"readme.txt", "hello, hello, hello, hello"},
        {"gui/logo.png", "\x89PNG not really"},
        {"music/theme.ogg", "OggS small music"},
        {"sounds/click.ogg", "OggS click"},
        {"sounds/long.ogg", big_music},
        {"tables/levels.xml", "<levels/>"},
        {"tables/notes.xml", "<notes/>"},
    };
    for (const auto& [name, content] : files)
        Put(data + name, content);
    // Neither a hidden file nor the rule file may become an entry.
    Put(data + ".hidden", "editor leftovers");
    Put(data + "pack-rules.txt", "# stored, not compressed\ntables/*.xml 1\nnotes.xml compressed\n");

    PackerRun build = Packer("build '" + pack + "' '" + data + "'");
    ASSERT_EQ(build.status, 0) << build.err;
    const std::string first = Content(pack);
    // A rebuild over the existing pack must give identical bytes and leave no .bak or .tmp behind.
    ASSERT_EQ(Packer("build '" + pack + "' '" + data + "'").status, 0);
    EXPECT_EQ(Content(pack), first) << "the same data gives the same pack";
    EXPECT_FALSE(std::filesystem::exists(pack + ".bak"));
    EXPECT_FALSE(std::filesystem::exists(pack + ".tmp"));

    PackerRun list = Packer("list '" + pack + "'");
    ASSERT_EQ(list.status, 0) << list.err;
    std::unique_ptr<FilePack> loaded = FilePack::Load(pack, ABSOLUTE_DIRECTORY);
    ASSERT_NE(loaded, nullptr);
    const auto line = [&](const std::string& name, int mode, const std::string& content) {
        const FilePack::Entry& entry = loaded->Get_Entries().at(name);
        return name + "\t" + std::to_string(mode) + "\t" + std::to_string(content.size()) + "\t" +
               std::to_string(entry.stored_size) + "\t" + Crc_Hex(content) + "\n";
    };
    // The listing is in name order. The PNG and the small click Ogg are stored (1), the
    // music-folder Ogg and the big Ogg are streamed (2), readme.txt is compressed (0), and the
    // tables follow the rules.
    EXPECT_EQ(list.out, line("gui/logo.png", 1, files[1][1]) + line("music/theme.ogg", 2, files[2][1]) +
                            line("readme.txt", 0, files[0][1]) + line("sounds/click.ogg", 1, files[3][1]) +
                            line("sounds/long.ogg", 2, big_music) + line("tables/levels.xml", 1, files[5][1]) +
                            line("tables/notes.xml", 0, files[6][1]));
    EXPECT_LT(loaded->Get_Entries().at("readme.txt").stored_size, files[0][1].size() + 12);

    for (const auto& [name, content] : files) {
        // With no output path, extract writes the entry to standard output, which is compared byte
        // for byte.
        PackerRun to_stdout = Packer("extract '" + pack + "' '" + name + "'");
        EXPECT_EQ(to_stdout.status, 0) << name << to_stdout.err;
        EXPECT_EQ(to_stdout.out, content) << name;
    }
    ASSERT_EQ(Packer("extract '" + pack + "' readme.txt '" + work + "readme.out'").status, 0);
    EXPECT_EQ(Content(work + "readme.out"), files[0][1]);

    // The rule file was left out of the pack, so asking for it must fail with status 1.
    PackerRun missing = Packer("extract '" + pack + "' pack-rules.txt");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no entry pack-rules.txt"), std::string::npos) << missing.err;
}

TEST_F(PackerTest, DamageIsReportedWithTheEnginesMessage)
{
    const std::string text = "some words, some words, some words";
    Put(data + "readme.txt", text);
    Put(data + "other.txt", "other words");
    ASSERT_EQ(Packer("build '" + pack + "' '" + data + "'").status, 0);

    // Flipping one bit four bytes into readme.txt's stored data must fail that entry's CRC check,
    // print nothing and leave other.txt extractable.
    int64_t offset = FilePack::Load(pack, ABSOLUTE_DIRECTORY)->Get_Entries().at("readme.txt").offset;
    std::string bytes = Content(pack);
    bytes[static_cast<size_t>(offset) + 4] ^= 0x40;
    Put(pack, bytes);

    PackerRun damaged = Packer("extract '" + pack + "' readme.txt");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("FilePack crc32 fail -> readme.txt (in " + pack + ")"), std::string::npos) << damaged.err;
    EXPECT_EQ(damaged.out, "") << "no damaged bytes come out";
    EXPECT_EQ(Packer("extract '" + pack + "' other.txt").out, "other words");

    // Cutting off the last three bytes must make even a listing fail with the engine's truncation
    // message.
    Put(pack, bytes.substr(0, bytes.size() - 3));
    PackerRun truncated = Packer("list '" + pack + "'");
    EXPECT_EQ(truncated.status, 1);
    EXPECT_NE(truncated.err.find("The resource pack " + pack + " is damaged (truncated)"), std::string::npos)
        << truncated.err;
}

TEST_F(PackerTest, ABadRuleFileStopsTheBuild)
{
    Put(data + "a.txt", "a");
    Put(data + "pack-rules.txt", "*.txt 1\n*.png squeezed\n");
    PackerRun build = Packer("build '" + pack + "' '" + data + "'");
    EXPECT_EQ(build.status, 1);
    EXPECT_NE(build.err.find("pack-rules.txt:2:"), std::string::npos) << build.err;
    EXPECT_FALSE(std::filesystem::exists(pack));

    // A missing data folder must fail with 1, while an unknown command is expected to give 2.
    EXPECT_EQ(Packer("build '" + pack + "' '" + work + "no-such-folder'").status, 1);
    EXPECT_EQ(Packer("frobnicate").status, 2);
}
