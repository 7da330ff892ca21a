// Audio soak: music and overlapping sound effects for a given time (600 s
// unless told otherwise) on a real output device, the one the game opens by
// default, whose SDL thread pulls sound at its own pace (the "dummy" driver
// when the machine has no sound card). The device's worker mixes ahead; an
// underrun is a request from SDL that found fewer mixed frames than it
// asked for. The game thread meanwhile behaves like the game: 60 frames a
// second, effects fired every few frames, music cross-faded now and then.
//
//   bench_audio-soak [SECONDS]
//
// The last line: device=NAME seconds=S blocks=N underruns=U driver=D. A run
// that had to fall back to the null device fails.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Line.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicChannel.h"
#include "engine/audio/Sample.h"
#include "engine/core/System.h"
#include "engine/platform/AudioPlatform.h"
#include "engine/platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kEffects[] = {
    "sounds/cash.ogg",  "sounds/click.ogg",    "sounds/bonus_x2.ogg",           "sounds/bonus_x3.ogg",
    "sounds/cannot.ogg", "sounds/bear_enter.ogg", "sounds/clicking_seatbuckle.ogg", "sounds/buy_something.ogg",
};
const char* const kTunes[] = {"music/main_loop.ogg", "music/shopping_loop.ogg", "music/stage_01_loop.ogg"};

std::unique_ptr<Mixer> Open_Mixer()
{
    auto mixer = std::make_unique<Mixer>(Mixer::DEVICE_DEFAULT, Platform::Get_Sdl_Audio_Outputs());
    if (mixer->Get_Device()->Get_Kind() == Mixer::DEVICE_NULL && !std::getenv("SDL_AUDIODRIVER")) {
        // No sound card: SDL's dummy driver still runs a real device thread.
        mixer.reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = std::make_unique<Mixer>(Mixer::DEVICE_DEFAULT, Platform::Get_Sdl_Audio_Outputs());
    }
    return mixer;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 600.0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_audio-soak [SECONDS]\n");
        return 2;
    }
    Platform::Set_Home_Override((std::filesystem::temp_directory_path() / "farhops-audio-soak/").string());
    Platform::Set_Data_Directory(Platform::Get_Executable_Directory() + "../data/");
    if (!S_System::Get_Instance()->Add_Pack("pack.bin")) {
        std::fprintf(stderr, "audio-soak: no pack.bin beside the game (build the game data first)\n");
        return 1;
    }

    std::unique_ptr<Mixer> mixer = Open_Mixer();
    AudioDevice& device = *mixer->Get_Device();
    Line& master = mixer->Get_Master_Line();
    Line& music_line = master.Create_Line();
    Line& effects = master.Create_Line();
    music_line.Set_Volume(0.75f);

    std::vector<Sample*> sounds;
    for (const char* name : kEffects)
        sounds.push_back(&mixer->Create_Sample(name, false));
    std::vector<Sample*> tunes;
    for (const char* name : kTunes)
        tunes.push_back(&mixer->Create_Sample(name, true));

    {
        MusicChannel music(music_line);
        music.Play_Now(*tunes[0], true);
        std::mt19937 random(593);
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        Clock::time_point next_report = start + std::chrono::seconds(60);
        int frame = 0;
        size_t tune = 0;
        while (Clock::now() < end) {
            ++frame;
            if (random() % 12 == 0) {
                Sample& sound = *sounds[random() % sounds.size()];
                effects.Play(sound, 0.6f + (random() % 40) / 100.0f, 0.8f + (random() % 40) / 100.0f,
                             (random() % 200) / 100.0f - 1.0f);
            }
            if (frame % (60 * 20) == 0) {
                tune = (tune + 1) % tunes.size();
                music.Cross_Fade(*tunes[tune], true, 2.0f);
            }
            mixer->Update();
            if (Clock::now() >= next_report) {
                std::printf("%.0f s: blocks=%llu underruns=%llu\n",
                            std::chrono::duration<double>(Clock::now() - start).count(),
                            static_cast<unsigned long long>(device.Get_Blocks()),
                            static_cast<unsigned long long>(device.Get_Underruns()));
                std::fflush(stdout);
                next_report += std::chrono::seconds(60);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }

    const bool on_null = device.Get_Kind() == Mixer::DEVICE_NULL;
    const std::string driver = Platform::Get_Audio_Driver();
    std::printf("device=%s seconds=%.0f blocks=%llu underruns=%llu driver=%s\n", device.Get_Name(), seconds,
                static_cast<unsigned long long>(device.Get_Blocks()),
                static_cast<unsigned long long>(device.Get_Underruns()), driver.empty() ? "none" : driver.c_str());
    if (on_null)
        std::fprintf(stderr, "audio-soak: no sound device could be opened; the null device does not count\n");
    return on_null || device.Get_Underruns() > 0 ? 1 : 0;
}
