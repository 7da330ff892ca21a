#pragma once

#include <string>
#include <vector>

// Starts the real game binary headless (offscreen video, dummy audio) and
// collects what it printed.
struct GameProcessResult
{
    int exit_code = -1;
    std::string out;
    std::string err;
};

GameProcessResult Run_Game_Process(const std::vector<std::string>& arguments);

// Reads a whole file; empty when missing.
std::string Read_File(const std::string& path);
