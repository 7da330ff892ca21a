#pragma once

#include <chrono>
#include <string>
#include <vector>

// The wall-clock time of every frame, update and drawing included (the
// renderer is waited for), written out one per line in milliseconds at the
// end of the run for the frame-rate benchmarks.
class FrameTimes
{
public:
    explicit FrameTimes(std::string path) : mPath(std::move(path)) {}

    void Begin_Frame() { mStart = std::chrono::steady_clock::now(); }
    void End_Frame();
    // Logs and answers false when the file cannot be written.
    bool Write() const;

private:
    std::string mPath;
    std::chrono::steady_clock::time_point mStart;
    std::vector<double> mMilliseconds;
};
