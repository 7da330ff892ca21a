/*
 * Checks how Platform maps directory ids to folder paths. With the home override set, every folder
 * that gets written sits under the test home, and unknown ids throw. With the override cleared,
 * HOME, the XDG variables and user-dirs.dirs decide the paths. Resources default to a data folder
 * beside the executable. Each test that changes the override or the data directory sets it back,
 * so later tests still write under TestHome::Path().
 */
#include "engine/platform/os/Os.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

// With the override, saved data, logs and the lock all share the home root, while documents and
// pictures get named subfolders. ABSOLUTE_DIRECTORY gives an empty prefix, so the caller's name is
// used whole.
TEST(FoldersTest, EverythingWrittenGoesUnderTheHomeOverride)
{
    const std::string& home = TestHome::Path();
    EXPECT_EQ(Platform::Get_Directory_Path(SAVED_DATA_DIRECTORY), home);
    EXPECT_EQ(Platform::Get_Directory_Path(LOGS_DIRECTORY), home);
    EXPECT_EQ(Platform::Get_Directory_Path(USER_REACHABLE_DIRECTORY), home + "Documents/");
    EXPECT_EQ(Platform::Get_Directory_Path(USER_IMAGES_DIRECTORY), home + "Pictures/");
    EXPECT_EQ(Platform::Get_Lock_Directory(), home);
    EXPECT_EQ(Platform::Get_Directory_Path(ABSOLUTE_DIRECTORY), "");

    // Asking for the pictures path also creates that folder on disk, and stat proves it exists as
    // a directory.
    struct stat info{};
    ASSERT_EQ(stat((home + "Pictures").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST(FoldersTest, UnknownFolderNumbersAreRefused)
{
    // Each id must throw std::invalid_argument; reaching ADD_FAILURE means a path came back. The
    // message is compared word for word.
    for (int id : {-1, 6, 99}) {
        try {
            Platform::Get_Directory_Path(id);
            ADD_FAILURE() << id;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Directory requested not recognised");
        }
    }
}

TEST(FoldersTest, WithoutOverrideTheXdgFoldersAreUsed)
{
    // HOME, XDG_DATA_HOME and XDG_CONFIG_HOME all point into test folders, so the real user's
    // folders are never read. The user-dirs.dirs entry names pictures as $HOME/Bilder, which must
    // expand to the HOME set here. Documents has no entry and falls back to HOME plus Documents/.
    std::string fake_home = TestHome::Make_Folder("xdg-home");
    std::string data_home = TestHome::Make_Folder("xdg-data");
    setenv("HOME", fake_home.c_str(), 1);
    setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (fake_home + "config").c_str(), 1);
    TestHome::Make_Folder("xdg-home/config");
    FILE* dirs = std::fopen((fake_home + "config/user-dirs.dirs").c_str(), "w");
    ASSERT_NE(dirs, nullptr);
    std::fputs("# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", dirs);
    std::fclose(dirs);

    // The three paths are read while the override is cleared, and the override is restored before
    // any assertion. An ASSERT failure below therefore cannot leave later tests without the
    // override.
    Platform::Set_Home_Override("");
    std::string saved = Platform::Get_Directory_Path(SAVED_DATA_DIRECTORY);
    std::string pictures = Platform::Get_Directory_Path(USER_IMAGES_DIRECTORY);
    std::string documents = Platform::Get_Directory_Path(USER_REACHABLE_DIRECTORY);
    Platform::Set_Home_Override(TestHome::Path());

    // Saved data lives under XDG_DATA_HOME in farhops/, and that folder is created with mode 0700,
    // readable by its owner only.
    EXPECT_EQ(saved, data_home + "farhops/");
    EXPECT_EQ(pictures, fake_home + "Bilder/");
    EXPECT_EQ(documents, fake_home + "Documents/");
    struct stat info{};
    ASSERT_EQ(stat(saved.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "saved games are private";
}

TEST(FoldersTest, ResourcesDefaultToTheDataFolderBesideTheGame)
{
    // An empty data directory selects the default, the executable's directory plus data/. A set
    // directory gains a trailing slash: "/opt/farhops-data" becomes "/opt/farhops-data/".
    Platform::Set_Data_Directory("");
    EXPECT_EQ(Platform::Get_Directory_Path(RESOURCES_DIRECTORY), Platform::Get_Executable_Directory() + "data/");
    Platform::Set_Data_Directory("/opt/farhops-data");
    EXPECT_EQ(Platform::Get_Directory_Path(RESOURCES_DIRECTORY), "/opt/farhops-data/");
    Platform::Set_Data_Directory("");
}
