#pragma once

#include "game/shell/LaunchOptions.h"

// Runs the game for a parsed command line: keeps the screen saver off while
// playing, and writes fatal errors to the log and the terminal and shows
// them in a box. Returns the process's exit status: 0, or 1 after a fatal
// error or a level that could not be prepared.
int Run_Game(const LaunchOptions& options);

// The program's whole life from its raw arguments: help, version, option
// errors (exit status 2), the guard against a second copy (exit status 1,
// nothing written), then Run_Game.
int Game_Entry(int argc, char** argv);
