// The real game with a damaged sound laid as a loose file over the built
// pack: the sound is left out, logged by its id, and the level plays to its
// end with everything saved.

#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string kBuiltData = FARHOPS_BUILD_DIR "/data/";
const std::string kRendered = FARHOPS_BUILD_DIR "/data-src/";

class DamagedSoundTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kBuiltData + "pack.bin"))
            GTEST_SKIP() << "the game data is not built";
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        mData = TestHome::Make_Folder("damaged-data-" + name);
        mHome = TestHome::Make_Folder("damaged-home-" + name);
        std::filesystem::copy_file(kBuiltData + "pack.bin", mData + "pack.bin",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Lays `bytes` over the pack's entry `name`.
    void Lay(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(mData + name).parent_path());
        std::ofstream(mData + name, std::ios::binary) << bytes;
    }

    // The rendered file `name` with its Ogg header zeroed, as a disk error
    // or a bad copy leaves it.
    static std::string Header_Zeroed(const std::string& name)
    {
        std::string bytes = Read_File(kRendered + name);
        EXPECT_GT(bytes.size(), 200u) << name;
        std::fill_n(bytes.begin(), std::min<size_t>(bytes.size(), 64), '\0');
        return bytes;
    }

    // The built-in player plays level 1-1 to its end. The sounds play on the
    // audio thread in real time: small steps keep the level going for a few
    // seconds, so that the mixer reaches the stage's loop on a busy machine.
    GameProcessResult Play_Level()
    {
        return Run_Game_Process({"--home", mHome, "--data", mData, "--level", "1-1", "--seed", "1", "--fixed-step",
                                 "0.01", "--no-draw", "--autoplay", "--result", mHome + "result.json"});
    }

    void Expect_Level_Ended_And_Saved(const GameProcessResult& run)
    {
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err.find("Error"), std::string::npos) << run.err;
        EXPECT_NE(Read_File(mHome + "result.json").find("\"stage\": 1, \"level\": 1"), std::string::npos);
        EXPECT_NE(Read_File(mHome + "farhops_users.dat"), "");
    }

    std::string mData;
    std::string mHome;
};

// The stage's tune streams on the audio thread and fails to open there. A
// valid short intro before it makes the loop start at once, however fast
// the level runs.
TEST_F(DamagedSoundTest, ATuneThatCannotBeReadStopsAloneAndTheLevelPlaysToItsEnd)
{
    Lay("music/stage_01_intro.ogg", Read_File(kRendered + "sounds/click.ogg"));
    Lay("music/stage_01_loop.ogg", Header_Zeroed("music/stage_01_loop.ogg"));
    const GameProcessResult run = Play_Level();
    Expect_Level_Ended_And_Saved(run);
    const std::string log = Read_File(mHome + "system.log");
    EXPECT_EQ(Count_Occurrences(log, "Mixer -> MUSICS.STAGE_01.LOOP stopped, it cannot be read: StreamOggReader -> "
                                     "ov_open_callbacks() failed in file -> music/stage_01_loop.ogg\n"),
              1)
        << log;
    EXPECT_EQ(Count_Occurrences(log, "Mixer -> "), 1);
}

// A sound effect is decoded whole when the permanent groups load: a damaged
// one is left out, as a damaged picture is, and the game plays without it.
TEST_F(DamagedSoundTest, ADamagedEffectIsLeftOutAtStartUp)
{
    Lay("sounds/cash.ogg", Header_Zeroed("sounds/cash.ogg"));
    const GameProcessResult run = Play_Level();
    Expect_Level_Ended_And_Saved(run);
    const std::string log = Read_File(mHome + "system.log");
    Expect_In_Order(log, {
                             "SampleResource::Load -> Cannot load SOUNDS.CASH: MemorySample::LoadOgg -> "
                             "ov_open_callbacks() failed in file -> sounds/cash.ogg\n",
                             "Launching Level (1-1)\n",
                         });
    EXPECT_EQ(Count_Occurrences(log, "SampleResource::Load -> Cannot load"), 1);
}

} // namespace
