// How fast the game simulates: the bot plays the busiest level with fixed
// steps and nothing drawn; level seconds per wall-clock second, start-up and
// shut-down included (the play itself is a small part of the run; the time
// of a run that starts and stops without playing is shown beside it).
//   ./run bench sim        last line: speedup=...

#include "support/GameRun.h"

#include <cmath>
#include <cstdio>

int main()
{
    const char* level = "1-8";
    const GameRun run = Run_Game("sim", {"--level", level, "--autoplay", "--seed", "1", "--fixed-step", "0.02",
                                         "--no-draw", "--result", "{home}result.json"});
    const std::string result = Read_Text(run.home + "result.json");
    const double played = Json_Number(result, "played_seconds");
    if (run.exit_code != 0 || std::isnan(played)) {
        std::printf("the game failed (exit %d); see %s\n", run.exit_code, run.home.c_str());
        return 1;
    }
    const GameRun idle = Run_Game("sim-idle", {"--level", level, "--fixed-step", "0.02", "--no-draw", "--frames", "1"});
    std::printf("level %s: %.1f s of play in %.2f s; a run that only starts and stops takes %.2f s\n", level,
                played, run.wall_seconds, idle.wall_seconds);
    std::printf("speedup=%.1f\n", played / run.wall_seconds);
    return 0;
}
