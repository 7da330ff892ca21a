#include "AudioTestSupport.h"
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Line.h"
#include "engine/audio/StreamSample.h"
#include "engine/core/Exception.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace AudioTest;

namespace {

std::vector<uint8_t> Read_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string Write_Bytes(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = TestHome::Make_Folder("ogg-" + name) + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
}

uint32_t Ogg_Crc(const uint8_t* data, size_t size)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint32_t(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// The file with its last page claiming `granule` frames (a valid page, CRC
// and all): the stream's length as the file states it.
std::vector<uint8_t> With_Last_Granule(std::vector<uint8_t> bytes, uint64_t granule)
{
    size_t page = std::string::npos;
    for (size_t i = 0; i + 27 < bytes.size(); ++i)
        if (bytes[i] == 'O' && bytes[i + 1] == 'g' && bytes[i + 2] == 'g' && bytes[i + 3] == 'S')
            page = i;
    size_t size = 27 + bytes[page + 26];
    for (int s = 0; s < bytes[page + 26]; ++s)
        size += bytes[page + 27 + s];
    for (int b = 0; b < 8; ++b)
        bytes[page + 6 + b] = uint8_t(granule >> (8 * b));
    for (int b = 0; b < 4; ++b)
        bytes[page + 22 + b] = 0;
    const uint32_t crc = Ogg_Crc(bytes.data() + page, size);
    for (int b = 0; b < 4; ++b)
        bytes[page + 22 + b] = uint8_t(crc >> (8 * b));
    return bytes;
}

std::string Load_Error(Mixer& mixer, const std::string& path)
{
    try {
        mixer.Create_Sample(path, false, ABSOLUTE_DIRECTORY);
    } catch (const Nimbo::Exception& failure) {
        return failure.what();
    }
    return "(loaded)";
}

class SampleFiles : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Platform::Set_Data_Directory(std::string(FARHOPS_BUILD_DIR) + "/data/");
        ASSERT_TRUE(S_System::Get_Instance()->Add_Pack("pack.bin"));
        Platform::Set_Data_Directory(TestHome::Make_Folder("no-loose-data"));
    }
    static void TearDownTestSuite() { Platform::Set_Data_Directory(""); }
};

// The same file held in memory and streamed from the pack decodes to the
// same sound (the stream keeps back only its very last frame).
TEST_F(SampleFiles, HeldAndStreamedPlayTheSame)
{
    Mixer held_mixer(Mixer::DEVICE_NONE);
    Sample& held = held_mixer.Create_Sample(Built_Data("sounds/cash.ogg"), false, ABSOLUTE_DIRECTORY);
    EXPECT_EQ(held.Get_Rate(), 44100);
    ASSERT_TRUE(held.Get_Format() == Audio::SIGNED_16_MONO || held.Get_Format() == Audio::SIGNED_16_STEREO);
    const size_t frames = static_cast<MemorySample&>(held).Get_Size() / Audio::Format::Frame_Size(held.Get_Format());
    ASSERT_GT(frames, 1000u);
    held_mixer.Get_Master_Line().Play(held, 1, 1, 0);

    Mixer stream_mixer(Mixer::DEVICE_NONE);
    Sample& streamed = stream_mixer.Create_Sample("sounds/cash.ogg", true);
    EXPECT_EQ(streamed.Get_Format(), -1); // not known before it plays
    stream_mixer.Get_Master_Line().Play(streamed, 1, 1, 0);

    const int blocks = int(frames / kBlock) + 2;
    const Rendered a = Render(held_mixer, blocks);
    const Rendered b = Render(stream_mixer, blocks);
    EXPECT_EQ(streamed.Get_Format(), held.Get_Format());
    EXPECT_GT(a.Sounding(), frames / 2);
    for (size_t i = 0; i + 1 < frames; ++i) {
        ASSERT_EQ(a.Left(i), b.Left(i)) << "frame " << i;
        ASSERT_EQ(a.Right(i), b.Right(i)) << "frame " << i;
    }
    EXPECT_EQ(b.Sounding(frames), 0u);
}

// A short effect stays decoded; a longer one keeps its Ogg bytes and each
// playback decodes them, so two overlapping plays sound exactly like the
// same file streamed twice.
TEST_F(SampleFiles, LongEffectsStayCompressedAndPlayLikeTheirStream)
{
    const struct
    {
        const char* file;
        bool compressed;
    } cases[] = {{"sounds/click.ogg", false}, {"sounds/washing.ogg", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Mixer held_mixer(Mixer::DEVICE_NONE);
        Sample& held = held_mixer.Create_Sample(Built_Data(c.file), false, ABSOLUTE_DIRECTORY);
        const MemorySample& memory = static_cast<MemorySample&>(held);
        EXPECT_EQ(memory.Is_Compressed(), c.compressed);
        EXPECT_EQ(memory.Get_Data() == nullptr, c.compressed);
        EXPECT_EQ(memory.Get_Size() > MemorySample::kMaxDecodedBytes, c.compressed);
        const size_t frames = memory.Get_Size() / Audio::Format::Frame_Size(held.Get_Format());

        Mixer stream_mixer(Mixer::DEVICE_NONE);
        Sample& streamed = stream_mixer.Create_Sample(Built_Data(c.file), true, ABSOLUTE_DIRECTORY);
        // The second play starts two blocks after the first, on its own reader.
        const int blocks = int(frames / kBlock) + 4;
        Rendered a, b;
        for (int block = 0; block < blocks; ++block) {
            if (block == 0 || block == 2) {
                held_mixer.Get_Master_Line().Play(held, 0.5f, 1, 0);
                stream_mixer.Get_Master_Line().Play(streamed, 0.5f, 1, 0);
            }
            const Rendered held_block = Render(held_mixer, 1);
            const Rendered stream_block = Render(stream_mixer, 1);
            a.samples.insert(a.samples.end(), held_block.samples.begin(), held_block.samples.end());
            b.samples.insert(b.samples.end(), stream_block.samples.begin(), stream_block.samples.end());
        }
        EXPECT_GT(a.Sounding(), frames / 2);
        // A decoded sound also plays its very last frame, which a stream
        // keeps back: compare up to there.
        const size_t compared = c.compressed ? a.Frames() : frames - 1;
        for (size_t i = 0; i < compared; ++i)
            ASSERT_EQ(a.Left(i), b.Left(i)) << "frame " << i;
        EXPECT_EQ(a.Sounding(frames + 2 * kBlock + 2), 0u);
    }
}

// Music streams from the pack entry in place, keeps playing across many
// refills and loops.
TEST_F(SampleFiles, MusicStreamsFromThePackAndLoops)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Sample& music = mixer.Create_Sample("music/main_loop.ogg", true);
    DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
    handle.Enqueue(music, true);
    Render(mixer, 1);
    EXPECT_GT(music.Get_Rate(), 0);
    Sample& whole = mixer.Create_Sample("music/main_loop.ogg", false);
    const uint32_t frames =
        uint32_t(static_cast<MemorySample&>(whole).Get_Size() / Audio::Format::Frame_Size(whole.Get_Format()));
    ASSERT_GT(frames, 10u * kBlock);
    // Jump close to the end, then play across the loop seam.
    handle.Set_Position(frames - 1000);
    Render(mixer, 1);
    EXPECT_EQ(handle.Get_Position(), frames - 1000);
    const Rendered out = Render(mixer, 40);
    EXPECT_GT(out.Rms(0), 100);
    // 999 frames to the seam (a stream holds back its very last frame), then
    // on from the start.
    EXPECT_EQ(handle.Get_Position(), 40u * kBlock - 999);
    EXPECT_EQ(handle.Get_Current_Sample(), &music);
    EXPECT_EQ(handle.Get_State(), AudioControls::PLAYING);
}

TEST_F(SampleFiles, HeldSampleErrors)
{
    const std::vector<uint8_t> good = Read_Bytes(Built_Data("sounds/cash.ogg"));
    ASSERT_GT(good.size(), 1000u);
    std::vector<uint8_t> garbage = good;
    for (size_t i = 0; i < 200; ++i)
        garbage[i] ^= 0x5a;
    const std::string missing = TestHome::Path() + "no/such.ogg";
    const std::string wav = Write_Bytes("cash.wav", good);
    const std::string damaged = Write_Bytes("damaged.ogg", garbage);
    const std::string truncated = Write_Bytes("truncated.ogg", std::vector<uint8_t>(good.begin(), good.begin() + 60));
    const std::string huge = Write_Bytes("huge.ogg", With_Last_Granule(good, uint64_t(1) << 40));
    const std::string three = Fixture("three_channels.ogg");

    const struct
    {
        std::string path;
        std::string error;
    } cases[] = {
        {missing, "MemorySample -> File not found -> " + missing},
        {wav, "MemorySample -> Format not supported -> " + wav},
        {damaged, "MemorySample::LoadOgg -> ov_open_callbacks() failed in file -> " + damaged},
        {truncated, "MemorySample::LoadOgg -> ov_open_callbacks() failed in file -> " + truncated},
        {three, "MemorySample::LoadOgg -> Channels number not supported -> " + three},
        {huge, "MemorySample::LoadOgg -> file error -> " + huge},
    };
    Mixer mixer(Mixer::DEVICE_NONE);
    for (const auto& c : cases)
        EXPECT_EQ(Load_Error(mixer, c.path), c.error);
    EXPECT_EQ(mixer.Get_Sample_Count(), 0u);

    // The extension is read in any case; a length that is large but sane
    // is taken as it comes.
    EXPECT_EQ(Load_Error(mixer, Write_Bytes("CASH.OGG", good)), "(loaded)");
    EXPECT_EQ(Load_Error(mixer, Write_Bytes("long.ogg", With_Last_Granule(good, 300000))), "(loaded)");
}

// A streamed sample opens its file when it starts playing, on the mixing
// thread. One that cannot be opened stops there, alone: the tune queued
// after it plays, and the next Update logs it once by its name.
TEST_F(SampleFiles, StreamedSampleErrorsStopThatSampleAndAreLoggedOnce)
{
    const std::vector<uint8_t> good = Read_Bytes(Built_Data("sounds/cash.ogg"));
    std::vector<uint8_t> garbage = good;
    for (size_t i = 0; i < 200; ++i)
        garbage[i] ^= 0x5a;
    const std::string missing = TestHome::Path() + "no/such.ogg";
    const std::string wav = Write_Bytes("stream.wav", good);
    const std::string damaged = Write_Bytes("stream-damaged.ogg", garbage);
    const std::string three = Fixture("three_channels.ogg");
    const struct
    {
        std::string path;
        std::string error;
    } cases[] = {
        {missing, "StreamOggReader -> File not found -> " + missing},
        {wav, "Create_Reader() -> Format not supported -> " + wav},
        {damaged, "StreamOggReader -> ov_open_callbacks() failed in file -> " + damaged},
        {three, "StreamOggReader -> Channels number not supported -> " + three},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Mixer mixer(Mixer::DEVICE_NONE);
        Sample& broken = mixer.Create_Sample(c.path, true, ABSOLUTE_DIRECTORY, "MUSICS.BROKEN.LOOP");
        Sample& next = Constant(mixer, 8 * kBlock, 8000);
        DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
        handle.Enqueue(broken, true);
        handle.Enqueue(next, false);
        const size_t log_start = TestHome::Read_Log().size();
        Rendered out;
        ASSERT_NO_THROW(out = Render(mixer, 3));
        EXPECT_EQ(out.Sounding(kBlock), 2u * kBlock);
        EXPECT_EQ(handle.Get_Current_Sample(), &next);

        // Asked for again, it is passed over without a second line.
        mixer.Get_Master_Line().Play(broken, 1, 1, 0);
        Render(mixer, 1);
        mixer.Update();
        EXPECT_EQ(Count_Occurrences(TestHome::Read_Log().substr(log_start),
                                    "Mixer -> MUSICS.BROKEN.LOOP stopped, it cannot be read: " + c.error + "\n"),
                  1);
    }
}

// A file cut short in its sound data plays what is there and then ends.
TEST_F(SampleFiles, TruncatedStreamEndsEarly)
{
    const std::vector<uint8_t> good = Read_Bytes(Built_Data("music/main_loop.ogg"));
    const std::string cut = Write_Bytes("cut.ogg", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 20));
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed);
        Mixer mixer(Mixer::DEVICE_NONE);
        Sample& sample = mixer.Create_Sample(cut, streamed, ABSOLUTE_DIRECTORY);
        DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
        handle.Enqueue(sample, false);
        const Rendered out = Render(mixer, 100);
        EXPECT_GT(out.Sounding(), 100u);
        EXPECT_EQ(handle.Get_State(), AudioControls::STOPPED);
    }
}

} // namespace
