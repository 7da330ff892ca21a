#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the player (or a test) asked for on the command line.
struct LaunchOptions
{
    // The whole command line as one text; the word "Console" anywhere in it
    // unlocks the developer console.
    std::string command_line;
    bool windowed = false;
    bool fullscreen = false;
    // Show the font test card instead of the game's scenes.
    bool font_card = false;
    std::string home;      // empty: the XDG folders
    std::string data;      // empty: the data folder beside the game
    int64_t frames = -1;   // quit after this many frames; -1: play until quit
    double fixed_step = 0; // 0: real time
    std::optional<unsigned> seed;
    int scale = 0; // windowed size in frames; 0: the largest that fits comfortably
    // Frames (counting from 1) after whose drawing a screenshot is taken, ascending.
    std::vector<int64_t> screenshot_frames;
    // Frames are updated but not drawn, as while minimised.
    bool no_draw = false;
    // A built-in player plays through the mouse.
    bool autoplay = false;
    std::string record; // the player's input is written here
    std::string replay; // input is read from here instead of the devices
    std::string result; // the level's result is written here, then the game quits
    // Each frame's wall-clock time is written here at exit (benchmarks).
    std::string frame_times;
    // When the process started, for the start-up time the log reports.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    // Continue the current profile's saved level.
    bool resume = false;
    // Lines run on the developer console once the game has started, in order
    // ("BurningSerializationMode 1").
    std::vector<std::string> console_lines;
    // --level S-L: go straight into level L of stage S.
    std::optional<int> level_stage;
    std::optional<int> level_number;

    // A named level, a resumed one, a recording, a replay, a result or the
    // built-in player: the game goes straight into the level, past the
    // intros and the menus.
    bool Skips_Menus() const
    {
        return level_stage || resume || autoplay || !record.empty() || !replay.empty() || !result.empty();
    }
};

struct CommandLineResult
{
    enum Action { RUN, SHOW_HELP, SHOW_VERSION, FAIL };
    Action action = RUN;
    LaunchOptions options;
    std::string error; // for FAIL
};

// `arguments` excludes the program name.
CommandLineResult Parse_Command_Line(const std::vector<std::string>& arguments);

std::string Command_Line_Help();
