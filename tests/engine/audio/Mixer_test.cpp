#include "AudioTestSupport.h"
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Line.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/Exception.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

using namespace AudioTest;

namespace {

// A sound that fails as a damaged file does: when its reader opens it
// (`good_reads` < 0), or after that many chunks of a steady tone.
class FailingSample : public Sample
{
public:
    FailingSample(Mixer& mixer, int good_reads)
        : Sample(mixer, "sounds/broken.ogg", RESOURCES_DIRECTORY, "SOUNDS.BROKEN"), mGoodReads(good_reads)
    {
        Set_Format(Audio::SIGNED_16_MONO, 44100);
    }

    std::unique_ptr<SampleReader> Create_Reader() override
    {
        ++mReadersMade;
        if (mGoodReads < 0)
            throw Nimbo::Exception("cannot open sounds/broken.ogg");
        return std::make_unique<Reader>(*this, mGoodReads);
    }
    int Get_Readers_Made() const { return mReadersMade; }

private:
    class Reader : public SampleReader
    {
    public:
        Reader(Sample& sample, int good_reads) : SampleReader(sample), mLeft(good_reads) {}
        Chunk Read(size_t bytes) override
        {
            if (mLeft-- == 0)
                throw Nimbo::Exception("damaged page in sounds/broken.ogg");
            return {mTone.data(), std::min(bytes, (mTone.size() - 1) * sizeof(int16_t))};
        }
        void Seek(int64_t) override {}

    private:
        int mLeft;
        std::vector<int16_t> mTone = std::vector<int16_t>(kBlock + 1, 6000);
    };

    int mGoodReads;
    int mReadersMade = 0;
};

struct LevelCase
{
    float volume;
    float panning;
};

// A full-scale-ish sine through one handle: each channel's RMS is the
// sine's RMS times the handle's amplitude (10^v - 1) / 9 and the panning
// law sqrt(0.5 -/+ p / 2).
TEST(Mixer, LevelFollowsVolumeAndPanning)
{
    const LevelCase cases[] = {{1, 0}, {0.5f, 0}, {0.25f, 0}, {0, 0}, {1, -1}, {1, 1}, {0.5f, 0.5f}, {1, -3}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " panning " << c.panning);
        Mixer mixer(Mixer::DEVICE_NONE);
        Sample& sine = Sine(mixer, 441, 4400, 16000); // 44 whole periods: loops seamlessly
        DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
        handle.Set_Volume(c.volume);
        handle.Set_Panning(c.panning);
        handle.Enqueue(sine, true);
        const Rendered out = Render(mixer, 8);
        const double sine_rms = 16000 / std::sqrt(2.0);
        const double panning = std::clamp(c.panning, -1.0f, 1.0f);
        const size_t periods = out.Frames() / 100 * 100;
        EXPECT_NEAR(out.Rms(0, 0, periods), sine_rms * Channel_Gain(c.volume, panning), 2);
        EXPECT_NEAR(out.Rms(1, 0, periods), sine_rms * Channel_Gain(c.volume, -panning), 2);
    }
    // Volume 0.5 is about a quarter of the amplitude, not a half.
    EXPECT_NEAR(Channel_Gain(0.5) / Channel_Gain(1), 0.2403, 0.0005);
}

// A line's volume, muting and panning reach the handles below it.
TEST(Mixer, LinesScaleEverythingBelowThem)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Sample& sine = Sine(mixer, 441, 4400);
    Line& music = mixer.Get_Master_Line().Create_Line();
    Line& quiet = music.Create_Line();
    music.Set_Volume(0.5f);
    quiet.Set_Panning(-1);
    quiet.Create_DynamicHandle().Enqueue(sine, true);
    Rendered out = Render(mixer, 4);
    EXPECT_NEAR(out.Rms(0), 16000 / std::sqrt(2.0) * Channel_Gain(0.5, -1), 8);
    EXPECT_EQ(out.Rms(1), 0);

    music.Set_Muted(true);
    EXPECT_EQ(Render(mixer, 2).Sounding(), 0u);
}

// A held sample of 1000 frames gives exactly 1000 frames at frequency 1;
// frequency is clamped to 0.5..2 and changes the length accordingly.
TEST(Mixer, FrequencyResamplesWithinLimits)
{
    const struct
    {
        float frequency;
        size_t frames;
    } cases[] = {{1, 1000}, {2, 500}, {3, 500}, {0.5f, 2000}, {0.1f, 2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        Mixer mixer(Mixer::DEVICE_NONE);
        DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
        handle.Set_Frequency(c.frequency);
        handle.Enqueue(Constant(mixer, 1000, 20000), false);
        const Rendered out = Render(mixer, 2);
        EXPECT_NEAR(double(out.Sounding()), double(c.frames), 1.0);
        EXPECT_NE(out.Left(0), 0);
        EXPECT_EQ(handle.Get_State(), AudioControls::STOPPED);
        EXPECT_TRUE(handle.Is_Playing()); // stopped is not paused
    }
}

// A looping sample joins its end to its start without a gap or a click: the
// output is the same sine as if it never looped.
TEST(Mixer, LoopSeamIsContinuous)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Sample& sine = Sine(mixer, 441, 1000, 16000); // 10 periods of 100 frames
    mixer.Get_Master_Line().Create_DynamicHandle().Enqueue(sine, true);
    const Rendered out = Render(mixer, 3);
    const double gain = Channel_Gain(1);
    for (size_t i = 0; i < out.Frames(); ++i) {
        const double expected = gain * std::lround(16000 * std::sin(2 * kPi * 441 * double(i % 1000) / 44100));
        ASSERT_NEAR(out.Left(i), expected, 2) << "frame " << i;
    }
}

// The music player plays an intro once and then its loop, straight on.
TEST(Mixer, MusicIntroThenLoop)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Sample& intro = Constant(mixer, 3000, 8000);
    Sample& loop = Constant(mixer, 700, 16000);
    MusicChannel music(mixer.Get_Master_Line());
    music.Play_Now(intro, false);
    music.Enqueue(loop, true);
    const Rendered out = Render(mixer, 6);
    const int16_t intro_level = out.Left(0);
    const int16_t loop_level = out.Left(3000);
    EXPECT_GT(intro_level, 0);
    EXPECT_NEAR(loop_level, 2 * intro_level, 1);
    for (size_t i = 0; i < out.Frames(); ++i)
        ASSERT_EQ(out.Left(i), i < 3000 ? intro_level : loop_level) << "frame " << i;
    EXPECT_EQ(music.Get_Current_Sample(), &loop);
    EXPECT_EQ(music.Get_Position(), (6u * kBlock - 3000) % 700);
}

// FadeOutToStop(2) ramps the level down block by block and stops exactly
// when two seconds of sound were mixed, leaving the queue alone.
TEST(Mixer, FadeOutReachesSilenceInTime)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Sample& tone = Constant(mixer, 44100, 16000);
    Sample& next = Constant(mixer, 100, 16000);
    DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
    handle.Enqueue(tone, true);
    handle.Enqueue(next, false);
    Render(mixer, 1);
    handle.FadeOutToStop(2);
    const int blocks_in_two_seconds = static_cast<int>(std::ceil(2.0 * 44100 / kBlock)); // 44
    const Rendered fade = Render(mixer, blocks_in_two_seconds - 1);
    EXPECT_EQ(handle.Get_State(), AudioControls::FADING_TO_STOP);
    for (int b = 1; b < blocks_in_two_seconds - 1; ++b)
        EXPECT_LT(fade.Left(size_t(b) * kBlock), fade.Left(size_t(b - 1) * kBlock)) << "block " << b;
    Render(mixer, 1);
    EXPECT_EQ(handle.Get_State(), AudioControls::STOPPED);
    EXPECT_NEAR(handle.Get_Volume(), 0.0f, 1e-4f);
    EXPECT_EQ(Render(mixer, 2).Sounding(), 0u);
    EXPECT_EQ(handle.Get_Current_Sample(), &tone); // stopped where it was, queue kept
    EXPECT_EQ(next.Get_Reader_Count(), 1);
}

TEST(Mixer, RampsMoveVolumeFrequencyAndPanning)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
    handle.Enqueue(Constant(mixer, 100, 1), true);
    handle.Set_Volume(0.2f);
    handle.MoveVolumeTo(1, 1);
    handle.MoveFrequencyTo(2, 1);
    handle.MovePanningTo(-1, 1);
    handle.MoveVolumeTo(5, 0); // no time: ignored
    Render(mixer, 11);         // about half a second
    const float half = 11.0f * kBlock / 44100;
    EXPECT_NEAR(handle.Get_Volume(), 0.2f + 0.8f * half, 1e-4f);
    EXPECT_NEAR(handle.Get_Frequency(), 1 + half, 1e-4f);
    EXPECT_NEAR(handle.Get_Panning(), -half, 1e-4f);
    Render(mixer, 20);
    EXPECT_NEAR(handle.Get_Volume(), 1, 1e-4f);
    handle.Set_Volume(0.3f); // cancels the ramp
    Render(mixer, 2);
    EXPECT_FLOAT_EQ(handle.Get_Volume(), 0.3f);
    // A stopped handle's ramps stand still.
    handle.Clear();
    handle.MoveVolumeTo(1, 0.1f);
    Render(mixer, 4);
    EXPECT_FLOAT_EQ(handle.Get_Volume(), 0.3f);
}

// Pausing holds a handle or a whole line where it is; resuming goes on from
// there. A sound fired on a paused line waits for the line.
TEST(Mixer, PauseHoldsAndResumeContinues)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Line& effects = mixer.Get_Master_Line().Create_Line();
    effects.Pause();
    effects.Play(Constant(mixer, 1000, 10000), 1, 1, 0);
    EXPECT_EQ(Render(mixer, 2).Sounding(), 0u);
    effects.Resume();
    EXPECT_EQ(Render(mixer, 1).Sounding(), 1000u);

    DynamicHandle& handle = effects.Create_DynamicHandle();
    handle.Enqueue(Constant(mixer, 3000, 10000), false);
    Render(mixer, 1);
    EXPECT_EQ(handle.Get_Position(), uint32_t(kBlock));
    handle.Pause();
    EXPECT_FALSE(handle.Is_Playing());
    EXPECT_EQ(Render(mixer, 2).Sounding(), 0u);
    EXPECT_EQ(handle.Get_Position(), uint32_t(kBlock));
    handle.Resume();
    EXPECT_EQ(Render(mixer, 1).Sounding(), 3000u - kBlock);

    // Enqueuing onto a paused handle with an empty queue plays it.
    handle.Pause();
    handle.Enqueue(Constant(mixer, 44100, 10000), false);
    EXPECT_EQ(handle.Get_State(), AudioControls::PLAYING);

    // FadeOutToPause ends paused, where the fade ended.
    handle.FadeOutToPause(0.1f);
    Render(mixer, 3);
    EXPECT_EQ(handle.Get_State(), AudioControls::PAUSED);
    EXPECT_EQ(handle.Get_Position(), 3u * kBlock);
}

TEST(Mixer, ClearStopsAndPositionJumps)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Line& line = mixer.Get_Master_Line().Create_Line();
    DynamicHandle& handle = line.Create_Line().Create_DynamicHandle();
    Sample& long_tone = Constant(mixer, 44100, 10000);
    handle.Enqueue(long_tone, false);
    handle.Enqueue(long_tone, false);
    EXPECT_EQ(long_tone.Get_Reader_Count(), 2);
    Render(mixer, 1);
    handle.Set_Position(40000);
    Render(mixer, 1);
    EXPECT_EQ(handle.Get_Position(), 40000u);
    // The rest of the first pass, then the second entry, without a gap.
    EXPECT_EQ(Render(mixer, 2).Sounding(), 2u * kBlock);

    line.Clear(); // reaches the handle two lines down
    Render(mixer, 1);
    EXPECT_EQ(handle.Get_State(), AudioControls::STOPPED);
    EXPECT_EQ(handle.Get_Current_Sample(), nullptr);
    EXPECT_EQ(long_tone.Get_Reader_Count(), 0);
    EXPECT_EQ(Render(mixer, 1).Sounding(), 0u);
}

// Releasing a sample still queued keeps it until its last use is over; the
// game thread deletes it at its next Update.
TEST(Mixer, ReleasedSampleLivesUntilItsLastReader)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Sample& tone = Constant(mixer, 3000, 10000);
    mixer.Get_Master_Line().Play(tone, 1, 1, 0);
    tone.Release();
    EXPECT_EQ(mixer.Get_Sample_Count(), 1u);
    mixer.Update();
    EXPECT_EQ(mixer.Get_Sample_Count(), 1u);
    EXPECT_EQ(Render(mixer, 3).Sounding(), 3000u);
    mixer.Update();
    EXPECT_EQ(mixer.Get_Sample_Count(), 0u);

    Sample& unused = Constant(mixer, 10, 1);
    unused.Release(); // nothing refers to it: gone at once
    EXPECT_EQ(mixer.Get_Sample_Count(), 0u);
}

// Fire-and-forget sounds overlap, add up and clean up after themselves.
TEST(Mixer, OverlappingEffectsAddUp)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Line& effects = mixer.Get_Master_Line().Create_Line();
    Sample& tone = Constant(mixer, 1000, 4000);
    for (int i = 0; i < 3; ++i)
        effects.Play(tone, 1, 1, 0);
    const Rendered out = Render(mixer, 1);
    const Rendered single = [&] {
        effects.Play(tone, 1, 1, 0);
        return Render(mixer, 1);
    }();
    EXPECT_NEAR(out.Left(0), 3 * single.Left(0), 2);
    Render(mixer, 1);
    mixer.Update();
    EXPECT_EQ(tone.Get_Reader_Count(), 0);
}

// Cross-fading: the old tune fades out while the new one starts at full
// volume; the old handle then goes by itself.
TEST(Mixer, CrossFadeSwapsTunes)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Line& music_line = mixer.Get_Master_Line().Create_Line();
    music_line.Set_Panning(-1); // everything left, so levels are easy to read
    Sample& first = Constant(mixer, 1000, 10000);
    Sample& second = Constant(mixer, 1000, 12000);
    MusicChannel music(music_line);
    music.Play_Now(first, true);
    const int16_t first_level = Render(mixer, 1).Left(0);
    DynamicHandle* old_handle = music.Get_Handle();
    music.Cross_Fade(second, true, 1);
    EXPECT_NE(music.Get_Handle(), old_handle);
    const Rendered out = Render(mixer, 1);
    EXPECT_NEAR(out.Left(0), first_level + first_level * 12 / 10, 3);
    Render(mixer, 22); // past one second: the old handle has stopped
    const Rendered after = Render(mixer, 1);
    EXPECT_NEAR(after.Left(0), first_level * 12 / 10, 2);
    mixer.Update();
    EXPECT_EQ(first.Get_Reader_Count(), 0);
    EXPECT_EQ(music.Get_Current_Sample(), &second);
}

TEST(Mixer, ReleasedLinesAndHandlesStopAtTheNextBlock)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Sample& tone = Constant(mixer, 44100, 10000);
    Line& line = mixer.Get_Master_Line().Create_Line();
    line.Create_DynamicHandle().Enqueue(tone, true);
    DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
    handle.Enqueue(tone, true);
    handle.Enqueue(tone, true);
    Render(mixer, 1);
    EXPECT_EQ(tone.Get_Reader_Count(), 3);
    line.Release();
    handle.Release();
    EXPECT_EQ(Render(mixer, 1).Sounding(), 0u);
    EXPECT_EQ(tone.Get_Reader_Count(), 0);
    mixer.Update();
}

// A sample that cannot be read stops alone: other voices play on, its
// handle goes on with its queue, the failure is logged once by the game
// thread's Update, and the sample is never read again.
TEST(Mixer, ASampleThatCannotBeReadStopsAloneAndIsLoggedOnce)
{
    const struct
    {
        int good_reads;
        const char* error;
    } cases[] = {
        {-1, "cannot open sounds/broken.ogg"},
        {1, "damaged page in sounds/broken.ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Mixer mixer(Mixer::DEVICE_NONE);
        auto& broken =
            static_cast<FailingSample&>(mixer.Add_Sample(std::make_unique<FailingSample>(mixer, c.good_reads)));
        Sample& other = Constant(mixer, 8 * kBlock, 4000);
        Sample& after = Constant(mixer, 4 * kBlock, 4000);
        // The other sound on the left, the broken one's handle on the right.
        DynamicHandle& left = mixer.Get_Master_Line().Create_DynamicHandle();
        left.Set_Panning(-1);
        left.Enqueue(other, false);
        DynamicHandle& right = mixer.Get_Master_Line().Create_DynamicHandle();
        right.Set_Panning(1);
        right.Enqueue(broken, true);
        right.Enqueue(after, false);
        const size_t log_start = TestHome::Read_Log().size();

        Rendered out;
        ASSERT_NO_THROW(out = Render(mixer, 4));
        size_t left_sounding = 0;
        for (size_t i = 0; i < out.Frames(); ++i)
            left_sounding += out.Left(i) != 0;
        EXPECT_EQ(left_sounding, 4u * kBlock);
        EXPECT_GT(out.Rms(1, 2 * kBlock, 3 * kBlock), 0);
        EXPECT_EQ(right.Get_Current_Sample(), &after);

        right.Enqueue(broken, false);
        Render(mixer, 4);
        EXPECT_EQ(right.Get_State(), AudioControls::STOPPED);
        EXPECT_EQ(broken.Get_Readers_Made(), 1);
        EXPECT_EQ(broken.Get_Reader_Count(), 0);
        mixer.Update();
        const std::string line = std::string("Mixer -> SOUNDS.BROKEN stopped, it cannot be read: ") + c.error + "\n";
        EXPECT_EQ(Count_Occurrences(TestHome::Read_Log().substr(log_start), line), 1);
    }
}

} // namespace
