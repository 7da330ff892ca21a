/*
 * Tests how Open_File finds a name. Loose files in the data folder come first, then packs
 * registered with S_System::Add_Pack, which are searched only for the resources directory and in
 * ascending byte order of pack name. Further tests check what Add_Pack logs, returns or throws for
 * missing, damaged and good packs, and what Describe_Missing_Packs reports. The fixture points the
 * data directory at a fresh folder for each test and resets it afterwards.
 */
#include "engine/core/Exception.h"
#include "engine/core/System.h"
#include "engine/core/file/File.h"
#include "engine/platform/Platform.h"
#include "PackBytes.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A data folder of its own for each test. Packs stay registered for the
// whole process, so every test uses pack and entry names of its own.
class OpenFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so the pack files of separate tests never
        // share a path.
        data = TestHome::Make_Folder(testing::UnitTest::GetInstance()->current_test_info()->name());
        Platform::Set_Data_Directory(data);
    }
    void TearDown() override { Platform::Set_Data_Directory(""); }

    static std::string Read(const std::string& name, int directory)
    {
        std::unique_ptr<File> file = Open_File(name, "rb", directory);
        // (none) marks a name Open_File could not open, so it cannot be taken for empty content.
        return file ? Read_All(*file) : "(none)";
    }

    std::string data;
};

} // namespace

TEST_F(OpenFileTest, ALooseFileWinsOverThePack)
{
    // In the pack, config.xml is compressed and levels.xml is streamed; only config.xml also
    // exists as a loose file.
    PackBytes().Entry("config.xml", 0, "packed").Entry("levels.xml", 2, "packed levels").Save(data + "loose.bin");
    ASSERT_TRUE(S_System::Get_Instance()->Add_Pack("loose.bin"));
    std::ofstream(data + "config.xml") << "loose";

    EXPECT_EQ(Read("config.xml", RESOURCES_DIRECTORY), "loose");
    // Text mode finds the same loose file.
    std::unique_ptr<File> text = Open_File("config.xml", "rt", RESOURCES_DIRECTORY);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Read_All(*text), "loose");
    EXPECT_EQ(Read("levels.xml", RESOURCES_DIRECTORY), "packed levels");
    EXPECT_EQ(Read("absent.xml", RESOURCES_DIRECTORY), "(none)");
}

TEST_F(OpenFileTest, OnlyResourcesFallBackToPacks)
{
    PackBytes().Entry("users.dat", 1, "from the pack").Save(data + "saved.bin");
    ASSERT_TRUE(S_System::Get_Instance()->Add_Pack("saved.bin"));
    // The pack is reachable through resources, so the missing results below come from the
    // directory identifier alone.
    ASSERT_EQ(Read("users.dat", RESOURCES_DIRECTORY), "from the pack");

    for (int directory : {ABSOLUTE_DIRECTORY, LOGS_DIRECTORY, SAVED_DATA_DIRECTORY, USER_REACHABLE_DIRECTORY,
                          USER_IMAGES_DIRECTORY})
        EXPECT_EQ(Read("users.dat", directory), "(none)") << directory;
}

TEST_F(OpenFileTest, PacksAreAskedInAscendingNameOrder)
{
    PackBytes().Entry("shared.txt", 1, "from b").Entry("only-b.txt", 1, "b alone").Save(data + "order-b.bin");
    PackBytes().Entry("shared.txt", 1, "from a").Save(data + "order-a.bin");
    // order-A.bin is saved now but registered only later, so at first the lookup sees a and b
    // alone.
    PackBytes().Entry("shared.txt", 1, "from upper A").Save(data + "order-A.bin");
    S_System& system = *S_System::Get_Instance();
    ASSERT_TRUE(system.Add_Pack("order-b.bin"));
    ASSERT_TRUE(system.Add_Pack("order-a.bin"));
    // order-a.bin sorts before order-b.bin, so its shared.txt is found first even though it was
    // added second. A name found in b alone still comes from b.
    EXPECT_EQ(Read("shared.txt", RESOURCES_DIRECTORY), "from a");
    EXPECT_EQ(Read("only-b.txt", RESOURCES_DIRECTORY), "b alone");

    // Byte order: upper case sorts first.
    ASSERT_TRUE(system.Add_Pack("order-A.bin"));
    EXPECT_EQ(Read("shared.txt", RESOURCES_DIRECTORY), "from upper A");

    // Registering a name again replaces that pack.
    PackBytes().Entry("shared.txt", 1, "upper A again").Save(data + "order-A.bin");
    // The file is rewritten before the second Add_Pack and the lookup sees the new content, so the
    // pack is read again rather than kept from the first call.
    ASSERT_TRUE(system.Add_Pack("order-A.bin"));
    EXPECT_EQ(Read("shared.txt", RESOURCES_DIRECTORY), "upper A again");
}

TEST_F(OpenFileTest, AddPackReportsMissingAndDamagedPacks)
{
    S_System& system = *S_System::Get_Instance();
    // A missing pack returns false without throwing, logs the path it tried, and is remembered for
    // Describe_Missing_Packs.
    EXPECT_FALSE(system.Add_Pack("missing.bin"));
    EXPECT_NE(TestHome::Read_Log().find("S_System::Add_Pack: missing.bin : FAIL (not found at " + data + "missing.bin)\n"),
              std::string::npos);
    EXPECT_EQ(system.Describe_Missing_Packs(),
              "the resource pack missing.bin is missing (looked for at " + data + "missing.bin)");

    // "NOT A PACK" is 10 bytes plus its 4-byte length, which gives the 14 bytes in the message.
    PackBytes("NOT A PACK").Save(data + "damaged.bin");
    try {
        // A damaged pack throws instead of returning false; the cast discards the unused result.
        static_cast<void>(system.Add_Pack("damaged.bin"));
        ADD_FAILURE();
    } catch (const Nimbo::Exception& error) {
        EXPECT_EQ(error.Get_Message(), "The resource pack " + data +
                                           "damaged.bin is damaged (bad header): it does not begin with the text "
                                           "\"RESOURCES PACK\", it is only 14 bytes long");
    }
    EXPECT_NE(TestHome::Read_Log().find("S_System::Add_Pack: damaged.bin : FAIL\n"), std::string::npos);

    // A pack with only the default header and no entries registers.
    PackBytes().Save(data + "good.bin");
    EXPECT_TRUE(system.Add_Pack("good.bin"));
    EXPECT_NE(TestHome::Read_Log().find("S_System::Add_Pack: good.bin : SUCCESS\n"), std::string::npos);

    // A pack that turns up later is no longer missing.
    PackBytes().Save(data + "missing.bin");
    // Adding the pack again once its file exists succeeds and removes it from the missing report.
    EXPECT_TRUE(system.Add_Pack("missing.bin"));
    EXPECT_EQ(system.Describe_Missing_Packs(), "");
}
