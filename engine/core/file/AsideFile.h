#pragma once

#include <string>

// A file of the player's that the game cannot use (damaged, of another build
// or version) is never written over: it goes out of the way under a name
// that says why, "PATH.corrupt" or "PATH.v7", and when that name is taken
// "PATH.corrupt.2", "PATH.corrupt.3" ..., so that an earlier one is never
// replaced. Returns the new path, or "" when the file could not be moved
// (logged with the system's reason).
std::string Move_Aside(const std::string& path, const std::string& suffix);
