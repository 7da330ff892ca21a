// The real game run headless: a level's result, recordings that replay to
// the same result, damaged recordings, and the log of a whole run.

#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Coarse steps keep each run short; the level plays the same at any step.
const std::vector<std::string> Fast = {"--no-draw", "--fixed-step", "0.05"};

std::vector<std::string> Args(std::vector<std::string> arguments, const std::vector<std::string>& more = Fast)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

int Json_Int(const std::string& json, const std::string& key)
{
    std::smatch match;
    if (!std::regex_search(json, match, std::regex("\"" + key + "\": (-?[0-9]+)")))
        return -1;
    return std::stoi(match[1]);
}

// A recording of level 1-1 made by hand: every second the pointer clicks
// somewhere along the airplanes' lane, then on a runway, then on a gate,
// for longer than the level and its overtime last. It serves a few.
std::string Hand_Made_Recording()
{
    std::string text = "FARHOPS-INPUT 1\nseed 3\nlevel 1-1\n";
    const int frames = 20 * 400;
    uint32_t time = 0;
    for (int frame = 0; frame < frames; ++frame) {
        text += "f 0.05\n";
        time += 50;
        const int second = frame / 20;
        const std::string t = " " + std::to_string(time);
        switch (frame % 20) {
        case 0: text += "e move" + t + " " + std::to_string(100 + (second * 50) % 600) + " 420\n"; break;
        case 1: text += "e button_down" + t + " 0\n"; break;
        case 2: text += "e button_up" + t + " 0\n"; break;
        case 6: text += "e move" + t + " 400 525\ne button_down" + t + " 0\n"; break;
        case 7: text += "e button_up" + t + " 0\n"; break;
        case 12: text += "e move" + t + " " + std::to_string(160 + 160 * (second % 4)) + " 200\n"; break;
        case 13: text += "e button_down" + t + " 0\ne button_up" + t + " 0\n"; break;
        default: break;
        }
    }
    return text + "end " + std::to_string(frames) + "\n";
}

// A level ends with its result file and the game quits by itself. The
// recording made meanwhile (by the built-in player, once it plays) replays
// to the same result with no --fixed-step: the recording's steps decide.
TEST(HeadlessGameTest, ARecordedPlayReplaysToTheIdenticalResult)
{
    const std::string folder = TestHome::Make_Folder("headless-record");
    GameProcessResult played =
        Run_Game_Process(Args({"--home", folder + "home-a/", "--level", "1-1", "--seed", "5", "--autoplay",
                               "--record", folder + "play.rec", "--result", folder + "played.json"}));
    ASSERT_EQ(played.exit_code, 0) << played.err;
    const std::string result = Read_File(folder + "played.json");
    for (const char* key : {"stage", "level", "score", "bars", "goal", "served", "lost", "early", "on_time", "late"})
        EXPECT_GE(Json_Int(result, key), 0) << key << " in " << result;
    EXPECT_EQ(Json_Int(result, "stage"), 1);
    EXPECT_GT(Json_Int(result, "goal"), 0);
    EXPECT_GT(Json_Int(result, "served"), 0) << "the recording holds a real play";
    EXPECT_NE(result.find("\"departures\": {\"early\": "), std::string::npos) << result;
    // The profile moves on with every level: the replay starts from a fresh one.
    GameProcessResult replayed = Run_Game_Process(
        {"--home", folder + "home-b/", "--replay", folder + "play.rec", "--result", folder + "replayed.json", "--no-draw"});
    ASSERT_EQ(replayed.exit_code, 0) << replayed.err;
    EXPECT_EQ(Read_File(folder + "replayed.json"), result);
    const std::string log = Read_File(folder + "home-b/system.log");
    EXPECT_NE(log.find("with seed 5 from " + folder + "play.rec"), std::string::npos) << log;
    EXPECT_EQ(log.find("Launching Level (1-2)"), std::string::npos) << "the game quits after the result";
}

// Play never depends on drawing: the built-in player's recording made while
// drawing replays to the same result without drawing, and the other way round.
TEST(HeadlessGameTest, ARecordingReplaysTheSameWithOrWithoutDrawing)
{
    const std::string folder = TestHome::Make_Folder("headless-draw");
    for (bool record_drawing : {true, false}) {
        const std::string run = record_drawing ? "drawn" : "undrawn";
        std::vector<std::string> record = {"--home", folder + run + "-a/", "--level", "1-1", "--seed", "8",
                                           "--autoplay", "--fixed-step", "0.1", "--record", folder + run + ".rec",
                                           "--result", folder + run + "-a.json"};
        std::vector<std::string> replay = {"--home", folder + run + "-b/", "--replay", folder + run + ".rec",
                                           "--result", folder + run + "-b.json"};
        (record_drawing ? replay : record).push_back("--no-draw");
        GameProcessResult played = Run_Game_Process(record);
        ASSERT_EQ(played.exit_code, 0) << played.err;
        GameProcessResult replayed = Run_Game_Process(replay);
        ASSERT_EQ(replayed.exit_code, 0) << replayed.err;
        const std::string result = Read_File(folder + run + "-a.json");
        EXPECT_GT(Json_Int(result, "served"), 0) << run << ": " << result;
        EXPECT_EQ(Read_File(folder + run + "-b.json"), result) << run;
    }
}

TEST(HeadlessGameTest, AHandMadeRecordingPlaysTheSameEveryTime)
{
    const std::string folder = TestHome::Make_Folder("headless-hand-made");
    std::ofstream(folder + "hand.rec", std::ios::binary) << Hand_Made_Recording();
    std::vector<std::string> results;
    for (const char* run : {"a", "b"}) {
        // No --level and no --fixed-step: the recording has both.
        GameProcessResult replayed = Run_Game_Process({"--home", folder + run + "/", "--replay", folder + "hand.rec",
                                                       "--result", folder + run + ".json", "--no-draw"});
        ASSERT_EQ(replayed.exit_code, 0) << replayed.err;
        results.push_back(Read_File(folder + run + ".json"));
    }
    EXPECT_NE(results[0], "");
    EXPECT_EQ(results[0], results[1]);
    EXPECT_GT(Json_Int(results[0], "served"), 0) << "the recorded clicks reach the game";
    EXPECT_EQ(Json_Int(results[0], "level"), 1);
}

// The built-in player draws from its own generator seeded by --seed, and the
// game's own randomness from the same seed: two seeds play two games.
TEST(HeadlessGameTest, TwoSeedsPlayTwoDifferentGames)
{
    const std::string folder = TestHome::Make_Folder("headless-seeds");
    std::vector<std::string> results;
    for (const char* seed : {"11", "12"}) {
        GameProcessResult played =
            Run_Game_Process(Args({"--home", folder + seed + "/", "--level", "1-1", "--seed", seed, "--autoplay",
                                   "--result", folder + seed + ".json"}));
        ASSERT_EQ(played.exit_code, 0) << played.err;
        results.push_back(Read_File(folder + seed + ".json"));
    }
    const bool differ = Json_Int(results[0], "score") != Json_Int(results[1], "score") ||
                        Json_Int(results[0], "served") != Json_Int(results[1], "served") ||
                        Json_Int(results[0], "lost") != Json_Int(results[1], "lost");
    EXPECT_TRUE(differ) << results[0] << results[1];
}

// A recording the game cannot trust stops the start: the player is told
// why, the log keeps it, the exit status says it failed, nothing crashes.
TEST(HeadlessGameTest, ADamagedRecordingIsRefusedWithItsMessage)
{
    const std::string folder = TestHome::Make_Folder("headless-damaged");
    struct Case
    {
        const char* file;
        std::string text;
        std::string message;
    };
    const std::string recording = Hand_Made_Recording();
    const std::vector<Case> cases = {
        {"cut.rec", recording.substr(0, recording.find('\n', recording.size() / 2) + 1), "is truncated"},
        {"future.rec", "FARHOPS-INPUT 9\nseed 1\nlevel 1-1\nend 0\n", "has format version 9;"},
        {"other.rec", "\x89PNG\r\n", "is not a replay"},
        {"bad.rec", "FARHOPS-INPUT 1\nseed 1\nlevel 1-1\nf 0.05\ne move 0 x 1\nend 1\n", "(line 5: not an input"},
    };
    for (const Case& damaged : cases) {
        const std::string path = folder + damaged.file;
        std::ofstream(path, std::ios::binary) << damaged.text;
        const std::string home = folder + "home-" + damaged.file + "/";
        GameProcessResult run = Run_Game_Process({"--home", home, "--replay", path, "--no-draw"});
        EXPECT_EQ(run.exit_code, 1) << damaged.file << run.err;
        EXPECT_NE(run.err.find("Error: "), std::string::npos) << damaged.file << run.err;
        EXPECT_NE(run.err.find(damaged.message), std::string::npos) << damaged.file << run.err;
        const std::string log = Read_File(home + "system.log");
        EXPECT_NE(log.find("S_GameMain: the replay cannot be played: "), std::string::npos) << damaged.file << log;
        EXPECT_NE(log.find(damaged.message), std::string::npos) << damaged.file << log;
    }
    GameProcessResult missing = Run_Game_Process({"--home", folder + "home-missing/", "--replay", folder + "none.rec"});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_NE(missing.err.find("Cannot open the replay " + folder + "none.rec"), std::string::npos) << missing.err;
}

TEST(HeadlessGameTest, ARecordingThatCannotBeWrittenStopsTheGame)
{
    const std::string folder = TestHome::Make_Folder("headless-unwritable");
    GameProcessResult run = Run_Game_Process(
        Args({"--home", folder + "home/", "--level", "1-1", "--record", folder + "no/such/folder/play.rec"}));
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find("Cannot write the recording " + folder + "no/such/folder/play.rec"), std::string::npos)
        << run.err;
    EXPECT_EQ(Read_File(folder + "home/system.log").find("Entering S_GameMain Main Loop"), std::string::npos);
}

// A whole headless level, start-up to shut-down: the lines the game logs
// come in this order.
TEST(HeadlessGameTest, AWholeRunLogsStartUpPlayAndShutDownInOrder)
{
    const std::string folder = TestHome::Make_Folder("headless-log");
    GameProcessResult run = Run_Game_Process(Args(
        {"--home", folder + "home/", "--level", "1-1", "--seed", "9", "--result", folder + "result.json"}));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    Expect_In_Order(Read_File(folder + "home/system.log"), {
        "Tarmacade 2: Farhops Version ",
        "Retrieving system info\n",
        " > Os Version: ",
        " > OS Language: ",
        " > Desktop set: ",
        "Adding packs\n",
        "S_System::Add_Pack: pack.bin : SUCCESS\n",
        "Available languages:\n",
        "Initialiting S_GameMain\n",
        "ScreenOpenGL Setup\n",
        "ResourceManager::Load -> File: resources.xml, Tags: ",
        " -> Finish\n",
        "Scripting bindings\n",
        "Airport Created\n",
        "Loading Airport scripts\n",
        "Finished initialiting S_GameMain\n",
        "Launching Level (1-1)\n",
        "Entering S_GameMain Main Loop\n",
        "> Timer Over\n",
        "LevelResultFile: the result of level 1-1 was written to " ,
        "Auto saving !!!\n",
        "Exiting S_GameMain Main Loop\n",
        "Destroying S_GameMain\n",
        "Destroying Airport\n",
        "Finished destroying Airport\n",
        "ResourceManager::Clear\n",
        "ResourceManager::Clear - Finished\n",
        "Finished destroying S_GameMain\n",
        "Destroyed -> S_GameMain\n",
        "Destroyed -> S_LanguageManager\n",
    });
}

} // namespace
