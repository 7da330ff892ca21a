// Start-up time to the first drawn frame of a level, and the peak memory of
// the busiest level while the bot plays it with every frame drawn.
//   ./run bench startup    last line: startup_s=... rss_mb=...

#include "support/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The game logs "S_GameMain: first frame drawn N s after start".
double First_Frame_Seconds(const GameRun& run)
{
    const std::string log = Read_Text(run.home + "system.log");
    const std::string mark = "first frame drawn ";
    const size_t at = log.find(mark);
    return at == std::string::npos ? -1.0 : std::strtod(log.c_str() + at + mark.size(), nullptr);
}

} // namespace

int main()
{
    std::vector<double> starts;
    for (int i = 0; i < 5; ++i) {
        const GameRun run = Run_Game("startup", {"--level", "1-1", "--frames", "2", "--fixed-step", "0.02"});
        const double seconds = First_Frame_Seconds(run);
        if (run.exit_code != 0 || seconds < 0) {
            std::printf("the game failed (exit %d); see %s\n", run.exit_code, run.home.c_str());
            return 1;
        }
        std::printf("start %d: first frame after %.3f s\n", i + 1, seconds);
        starts.push_back(seconds);
    }
    // Two minutes of the busiest level, drawn.
    const GameRun busy =
        Run_Game("startup-busy", {"--level", "1-8", "--autoplay", "--seed", "1", "--fixed-step", "0.02", "--frames", "6000"});
    if (busy.exit_code != 0) {
        std::printf("the busy level failed (exit %d); see %s\n", busy.exit_code, busy.home.c_str());
        return 1;
    }
    std::printf("busiest level: peak resident memory %.1f MB\n", busy.peak_rss_mb);
    std::printf("startup_s=%.3f rss_mb=%.1f\n", Percentile(starts, 0.5), busy.peak_rss_mb);
    return 0;
}
