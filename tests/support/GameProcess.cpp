/*
 * Runs the game binary through the shell with headless SDL drivers. Its standard output and error
 * go to numbered files in the test home and are read back into the result.
 */
#include "support/GameProcess.h"
#include "support/TestHome.h"

#include <fstream>
#include <sstream>
#include <sys/wait.h>

std::string Read_File(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

namespace {

// Single-quotes text for the shell and turns each inner quote into '\'', so it's becomes
// 'it'\''s'.
std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

GameProcessResult Run_Game_Process(const std::vector<std::string>& arguments)
{
    // Counts runs in this process so each run gets its own .out and .err files.
    static int run = 0;
    std::string base = TestHome::Path() + "process-" + std::to_string(++run);
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quote(FARHOPS_BINARY);
    for (const std::string& argument : arguments)
        command += " " + Quote(argument);
    command += " >" + Quote(base + ".out") + " 2>" + Quote(base + ".err");
    int status = std::system(command.c_str());
    GameProcessResult result;
    // A run ended by a signal has no exit status and reports -1.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Read_File(base + ".out");
    result.err = Read_File(base + ".err");
    return result;
}
