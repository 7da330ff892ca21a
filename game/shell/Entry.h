#pragma once

#include "game/shell/LaunchOptions.h"

// Runs the game for a parsed command line: guards against a second copy,
// keeps the screen saver off while playing and shows fatal errors in a box.
// Returns the process's exit status (0, as players expect, even after an
// error that was shown to them).
int Run_Game(const LaunchOptions& options);

// The program's whole life from its raw arguments: help, version, option
// errors (exit status 2), then Run_Game.
int Game_Entry(int argc, char** argv);
