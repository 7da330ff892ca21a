#include "AudioTestSupport.h"
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Line.h"
#include "engine/audio/MusicChannel.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace AudioTest;

namespace {

// The game thread works the mixer as the game does (fires effects, builds
// and releases lines and handles, fades, cross-fades music, releases
// samples still playing, plays a tune whose file is gone) while an engine
// thread mixes as fast as it can.
// Run under ThreadSanitizer (`./run tsan`) this proves the two never touch
// the same data unguarded; anywhere it checks that nothing is lost or
// freed early.
TEST(MixerThreads, GameThreadAndMixingThreadShareTheMixer)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Line& music_line = mixer.Get_Master_Line().Create_Line();
    Line& effects = mixer.Get_Master_Line().Create_Line();
    MusicChannel music(music_line);
    Sample& tune_a = Sine(mixer, 441, 20000);
    Sample& tune_b = Sine(mixer, 882, 30000);
    Sample& gone = mixer.Create_Sample(TestHome::Path() + "threads/gone.ogg", true, ABSOLUTE_DIRECTORY, "MUSICS.GONE");
    const size_t log_start = TestHome::Read_Log().size();

    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0};
    std::thread mixing([&] {
        std::vector<int32_t> block(kBlock * 2);
        while (!stop.load()) {
            mixer.Mix(block.data(), block.size() * sizeof(int32_t), Audio::SIGNED_32_STEREO);
            blocks.fetch_add(1);
        }
    });

    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    int round = 0;
    while (std::chrono::steady_clock::now() < end) {
        ++round;
        Sample& blip = Constant(mixer, 500 + round % 700, int16_t(1000 + round));
        effects.Play(blip, 0.8f, 0.5f + (round % 4) * 0.4f, (round % 3) - 1.0f);
        blip.Release(); // still queued: lives until played
        if (round % 7 == 0) {
            Line& temporary = effects.Create_Line();
            DynamicHandle& handle = temporary.Create_DynamicHandle();
            handle.Enqueue(tune_a, true);
            handle.MoveFrequencyTo(2, 0.1f);
            handle.FadeOutToPause(0.05f);
            temporary.MovePanningTo(1, 0.2f);
            temporary.Release();
        }
        if (round % 11 == 0)
            music.Cross_Fade(round % 2 ? tune_a : tune_b, true, 0.05f);
        if (round % 19 == 0)
            effects.Play(gone, 1, 1, 0);
        if (round % 13 == 0) {
            music.Set_Position(round * 10);
            effects.Set_Muted(round % 2 == 0);
            effects.Clear();
        }
        if (round % 17 == 0) {
            music_line.Pause();
            (void)music.Get_Position();
            (void)music.Get_Current_Sample();
            music_line.Resume();
        }
        mixer.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    stop.store(true);
    mixing.join();
    mixer.Update();
    EXPECT_GT(blocks.load(), 10);
    EXPECT_GT(round, 100);

    // Let everything fired run out: only the two tunes stay.
    effects.Clear();
    music.Stop();
    Render(mixer, 2);
    mixer.Update();
    EXPECT_EQ(mixer.Get_Sample_Count(), 3u);
    EXPECT_EQ(Count_Occurrences(TestHome::Read_Log().substr(log_start), "Mixer -> MUSICS.GONE stopped"), 1);
}

} // namespace
