#include "engine/core/DirectoryID.h"
#include "game/shell/LevelsDB.h"
#include "support/CrashSave.h"

#include <gtest/gtest.h>

namespace {

// A save killed at any moment leaves a profiles file that loads, holding the
// state before that save or the one after it (`./run bench crash-save` kills
// it 200 times).
TEST(UsersCrashTest, AKilledSaveLeavesOneWholeStateBehind)
{
    LevelsDB::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", ABSOLUTE_DIRECTORY);
    const CrashSaveTally tally = Run_Crash_Saves("crash_users.dat", 25, 7);
    EXPECT_EQ(tally.kills, 25);
    EXPECT_EQ(tally.loaded, 25) << tally.first_problem;
    EXPECT_EQ(tally.lost, 0);
}

} // namespace
