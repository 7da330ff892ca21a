// Frame rate of a level while the bot plays it: every frame updated, drawn
// and waited for (glFinish), no frame-rate cap and no vertical sync (a
// fixed-step run), offscreen OpenGL. Two runs: the busiest real level, and a
// stress field (bench/fixtures/stress: four runways, five gates, sixteen
// airplanes arriving in the first 24 s, both improvement buttons) laid as
// loose files over the built data.
//   ./run bench level      stress figures on the line before the last;
//                          last line: fps_median=... fps_p5=... (level 1-8)

#include "support/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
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

// A data folder of the built pack with the stress fixture's files over it;
// empty when the pack is missing.
std::string Make_Stress_Data()
{
    namespace fs = std::filesystem;
    const fs::path pack = fs::path(FARHOPS_DATA_DIR) / "pack.bin";
    if (!fs::exists(pack))
        return {};
    const fs::path data = fs::temp_directory_path() / "farhops-bench-stress-data";
    fs::remove_all(data);
    fs::create_directories(data);
    std::error_code linked;
    fs::create_symlink(pack, data / "pack.bin", linked);
    if (linked)
        fs::copy_file(pack, data / "pack.bin");
    fs::copy(FARHOPS_SOURCE_DIR "/bench/fixtures/stress", data, fs::copy_options::recursive);
    return data.string() + "/";
}

} // namespace

int main()
{
    Rates stress;
    const std::string stress_data = Make_Stress_Data();
    if (stress_data.empty()) {
        std::printf("the game data is not built (no %spack.bin)\n", FARHOPS_DATA_DIR);
        return 1;
    }
    if (!Measure("stress field", {"--data", stress_data, "--level", "1-1"}, stress))
        return 1;
    Rates busiest;
    if (!Measure("busiest level 1-8", {"--level", "1-8"}, busiest))
        return 1;
    std::printf("stress_fps_median=%.1f stress_fps_p5=%.1f\n", stress.median, stress.p5);
    std::printf("fps_median=%.1f fps_p5=%.1f\n", busiest.median, busiest.p5);
    return 0;
}
