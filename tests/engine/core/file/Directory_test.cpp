/*
 * Checks how directory identifiers map to folders under the test home and the data directory, and
 * that an unknown identifier or an uncreatable saved data folder throws. Each test sets a platform
 * override before its calls and restores it afterwards, because later tests read the same
 * overrides.
 */
#include "engine/core/Exception.h"
#include "engine/core/file/File.h"
#include "engine/platform/Platform.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(DirectoryTest, EachIdentifierHasItsFolder)
{
    Platform::Set_Data_Directory(TestHome::Make_Folder("resources"));
    // The absolute identifier maps to an empty folder, so a path given with it is used as it
    // stands.
    EXPECT_EQ(Get_Directory(ABSOLUTE_DIRECTORY), "");
    EXPECT_EQ(Get_Directory(SAVED_DATA_DIRECTORY), TestHome::Path());
    EXPECT_EQ(Get_Path("users.dat", SAVED_DATA_DIRECTORY), TestHome::Path() + "users.dat");
    EXPECT_EQ(Get_Path("pack.bin", RESOURCES_DIRECTORY), TestHome::Path() + "resources/pack.bin");
    EXPECT_EQ(Get_Path("Shot0001.png", USER_IMAGES_DIRECTORY), TestHome::Path() + "Pictures/Shot0001.png");
    Platform::Set_Data_Directory("");

    try {
        // 6 is not one of the identifiers above, so the lookup throws instead of returning a
        // folder.
        Get_Directory(6);
        ADD_FAILURE();
    } catch (const Nimbo::Exception& error) {
        EXPECT_EQ(error.Get_Message(), "Directory requested not recognised");
    }
}

TEST(DirectoryTest, ASavedDataFolderThatCannotBeMadeIsFatal)
{
    // A plain file where a folder should be: no one, not even root, can
    // create a folder inside it.
    const std::string blocker = TestHome::Make_Folder("blocked") + "file";
    std::ofstream(blocker) << "x";
    Platform::Set_Home_Override(blocker + "/home");
    // Both identifiers report the same saved data message when their folder cannot be made.
    for (int id : {SAVED_DATA_DIRECTORY, LOGS_DIRECTORY}) {
        try {
            Get_Directory(id);
            ADD_FAILURE() << id;
        } catch (const Nimbo::Exception& error) {
            EXPECT_EQ(error.Get_Message(), "Cannot create the common application saved data directory properties");
        }
    }
    Platform::Set_Home_Override(TestHome::Path());
}
