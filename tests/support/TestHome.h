#pragma once

#include <string>

// Every test binary writes into its own fresh folder (log, saves, lock),
// never into the player's real home.
namespace TestHome {

// Creates the folder and points the engine at it. Called once by the tests' main.
void Install();
// The folder, ending in '/'.
const std::string& Path();
// The whole of system.log so far.
std::string Read_Log();
// A new empty folder under the test home, for a test of its own.
std::string Make_Folder(const std::string& name);

} // namespace TestHome
