#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Prints Google Benchmark's usual table, then one last line of key=value
// pairs (nanoseconds per iteration of each benchmark) for scripts to read.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                mNanoseconds[Key(run.benchmark_name())] = run.GetAdjustedRealTime();
    }

    void Print_Summary() const
    {
        std::string line;
        for (const auto& [key, nanoseconds] : mNanoseconds) {
            char pair[160];
            std::snprintf(pair, sizeof pair, "%s%s_ns=%.1f", line.empty() ? "" : " ", key.c_str(), nanoseconds);
            line += pair;
        }
        std::printf("%s\n", line.c_str());
    }

private:
    // "BM_Update/1000" -> "update_1000"
    static std::string Key(std::string name)
    {
        if (name.rfind("BM_", 0) == 0)
            name = name.substr(3);
        for (char& c : name) {
            if (c == '/')
                c = '_';
            else if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return name;
    }

    std::map<std::string, double> mNanoseconds;
};

// Runs every registered benchmark and ends with the summary line.
inline int Run_Benchmarks_With_Summary(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print_Summary();
    benchmark::Shutdown();
    return 0;
}
