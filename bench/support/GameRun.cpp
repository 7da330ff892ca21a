/*
 * Runs the game binary as a child process and reads back what it left behind. Run_Game gives each
 * run name a fresh home folder, fills "{home}" in the arguments, forks and execs the game, then
 * records wall time, exit code and peak resident memory. Read_Text, Json_Number and Percentile
 * turn the files written there into figures.
 */
#include "support/GameRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

GameRun Run_Game(const std::string& name, const std::vector<std::string>& arguments)
{
    GameRun run;
    run.home = (std::filesystem::temp_directory_path() / ("farhops-bench-" + name)).string() + "/";
    // The folder is emptied first, so any file read afterwards comes from this run only.
    std::filesystem::remove_all(run.home);
    std::filesystem::create_directories(run.home);

    std::vector<std::string> words = {FARHOPS_BINARY, "--home", run.home};
    for (std::string argument : arguments) {
        // Only the first "{home}" in an argument is replaced: "{home}frames.txt" becomes the home
        // path followed by "frames.txt".
        if (const size_t at = argument.find("{home}"); at != std::string::npos)
            argument.replace(at, 6, run.home);
        words.push_back(argument);
    }
    // These pointers point into the strings in words, which must stay alive until execv.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The child must not inherit (and flush again) what is buffered here.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The game's own output goes to its log; keep the report readable.
        std::freopen("/dev/null", "w", stdout);
        std::freopen((run.home + "stderr.txt").c_str(), "w", stderr);
        execv(argv[0], argv.data());
        // 127 reports a failed execv; _exit keeps the child from running the parent's exit
        // handlers.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child ended by a signal reports -1.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return run;
}

std::string Read_Text(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

double Json_Number(const std::string& json, const std::string& key)
{
    // The key must be followed directly by the colon, with no space between them. A missing key
    // gives NaN.
    const std::string quoted = "\"" + key + "\":";
    const size_t at = json.find(quoted);
    if (at == std::string::npos)
        return std::nan("");
    return std::strtod(json.c_str() + at + quoted.size(), nullptr);
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    // Nearest rank, rounded: for 5 values and 0.5, 0.5 * 4 + 0.5 = 2.5 becomes index 2, the middle
    // value.
    const size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}
