#pragma once

#include <string>

// Saving the profiles while being killed: a child process saves profiles that
// span several archive blocks over and over, alternating between two known
// states, and is killed with SIGKILL at a random moment; the file must then
// load and hold exactly one of the two states. Shared by the test (a few
// kills) and the crash-save benchmark (many).
struct CrashSaveTally
{
    int kills = 0;
    int loaded = 0; // loads that gave one of the two states whole
    int lost = 0;   // loads that gave anything else (or nothing)
    std::string first_problem;
};

// `file_name` in the saved-data folder; the levels database must be loaded.
CrashSaveTally Run_Crash_Saves(const std::string& file_name, int kills, unsigned seed);
