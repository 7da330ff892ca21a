// Frame rate of a level while the bot plays it: every frame updated, drawn
// and waited for (glFinish), no frame-rate cap and no vertical sync (a
// fixed-step run), offscreen OpenGL.
//   ./run bench level      last line: fps_median=... fps_p5=...

#include "support/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

struct Rates
{
    double median = 0;
    double p5 = 0; // the slowest 5 % of frames run at this rate or below
};

bool Measure(const char* name, std::vector<std::string> arguments, Rates& rates)
{
    const std::vector<std::string> common = {"--autoplay", "--seed", "1", "--fixed-step", "0.0166667", "--frames",
                                             "3000", "--frame-times", "{home}frames.txt"};
    arguments.insert(arguments.end(), common.begin(), common.end());
    const GameRun run = Run_Game(name, arguments);
    std::vector<double> milliseconds;
    std::istringstream lines(Read_Text(run.home + "frames.txt"));
    for (double ms; lines >> ms;)
        milliseconds.push_back(ms);
    if (run.exit_code != 0 || milliseconds.size() < 100) {
        std::printf("%s: the game failed (exit %d); see %s\n", name, run.exit_code, run.home.c_str());
        return false;
    }
    // Skip the first second: loading and first uploads.
    milliseconds.erase(milliseconds.begin(), milliseconds.begin() + 60);
    rates.median = 1000.0 / Percentile(milliseconds, 0.5);
    rates.p5 = 1000.0 / Percentile(milliseconds, 0.95);
    std::printf("%s: %zu frames, median %.1f fps, slowest 5%% at %.1f fps\n", name, milliseconds.size(),
                rates.median, rates.p5);
    return true;
}

} // namespace

int main()
{
    Rates busiest;
    if (!Measure("busiest level 1-8", {"--level", "1-8"}, busiest))
        return 1;
    std::printf("fps_median=%.1f fps_p5=%.1f\n", busiest.median, busiest.p5);
    return 0;
}
