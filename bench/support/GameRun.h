#pragma once

#include <string>
#include <vector>

// Runs the real game binary headless (offscreen video, dummy audio) with a
// fresh home folder, for the benchmarks that measure the whole game.
struct GameRun
{
    int exit_code = -1;
    double wall_seconds = 0;
    double peak_rss_mb = 0; // the child's peak resident memory
    std::string home;       // where its log, results and frame times are
};

// `arguments` come after --home; "{home}" in them stands for the home
// folder, which `name` names (under the temporary folder).
GameRun Run_Game(const std::string& name, const std::vector<std::string>& arguments);

std::string Read_Text(const std::string& path);

// The value of a number key ("key": value) of a flat JSON text; NaN when absent.
double Json_Number(const std::string& json, const std::string& key);

// The value at `fraction` (0..1) of the sorted values.
double Percentile(std::vector<double> values, double fraction);
