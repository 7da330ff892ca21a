#include "AudioTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Line.h"
#include "engine/platform/AudioPlatform.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace AudioTest;
using namespace std::chrono_literals;

namespace {

// Sets SDL's audio driver for one test (the tests' main chose "dummy").
class AudioDriver
{
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

template <class Condition>
bool Wait_For(Condition condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::string Log_Since(size_t start)
{
    return TestHome::Read_Log().substr(start);
}

// Which device each configured kind ends on when SDL can open a device.
TEST(AudioDevice, KindsPickTheirDevices)
{
    const struct
    {
        int kind;
        int device;
    } cases[] = {
        {Mixer::DEVICE_DEFAULT, Mixer::DEVICE_DSOUND}, {Mixer::DEVICE_DSOUND, Mixer::DEVICE_DSOUND},
        {Mixer::DEVICE_WMM, Mixer::DEVICE_WMM},         {Mixer::DEVICE_OPENAL, Mixer::DEVICE_NULL},
        {Mixer::DEVICE_NULL, Mixer::DEVICE_NULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Mixer mixer(c.kind, Platform::Get_Sdl_Audio_Outputs());
        ASSERT_NE(mixer.Get_Device(), nullptr);
        EXPECT_EQ(mixer.Get_Device()->Get_Kind(), c.device);
        EXPECT_EQ(mixer.Get_Requested_Device_Kind(), c.kind);
        // Every device keeps the mixer going.
        EXPECT_TRUE(Wait_For([&] { return mixer.Get_Device()->Get_Blocks() >= 3; }, 3000ms));
        mixer.Update();
    }
}

// Without a usable sound output the game goes on, silently, on the null
// device, and the log tells the way it took.
TEST(AudioDevice, FallsBackToNullWhenSdlCannotOpenADevice)
{
    AudioDriver driver("no-such-driver");
    const size_t start = TestHome::Read_Log().size();
    Mixer mixer(Mixer::DEVICE_DEFAULT, Platform::Get_Sdl_Audio_Outputs());
    EXPECT_EQ(mixer.Get_Device()->Get_Kind(), Mixer::DEVICE_NULL);
    Expect_In_Order(Log_Since(start), {"DSoundDevice::Init\n", "Couldn't initialize DSoundDevice: ",
                                       "Switching to WindowsNativeDevice\n", "WindowsNativeDevice::Init\n",
                                       "Couldn't initialize WindowsNativeDevice: ", "Using NullDevice :X\n"});
}

// The null device mixes in real time: a one-second sound ends about one
// second after it starts.
TEST(AudioDevice, NullDeviceKeepsRealTime)
{
    Mixer mixer(Mixer::DEVICE_NULL);
    DynamicHandle& handle = mixer.Get_Master_Line().Create_DynamicHandle();
    const auto start = std::chrono::steady_clock::now();
    handle.Enqueue(Constant(mixer, 44100, 1000), false);
    ASSERT_TRUE(Wait_For([&] { return handle.Get_Current_Sample() != nullptr; }, 1000ms));
    ASSERT_TRUE(Wait_For([&] { return handle.Get_Current_Sample() == nullptr; }, 3000ms));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(seconds, 0.9);
    EXPECT_LT(seconds, 1.6);
}

// A tune that cannot be read on the device's thread (its file is gone)
// stops alone: the device keeps mixing, nothing is raised on the game
// thread, and its Update logs the tune once.
TEST(AudioDevice, ATuneThatCannotBeReadStopsAloneAndTheDevicePlaysOn)
{
    for (int kind : {Mixer::DEVICE_NULL, Mixer::DEVICE_DSOUND, Mixer::DEVICE_WMM}) {
        SCOPED_TRACE(kind);
        const size_t log_start = TestHome::Read_Log().size();
        Mixer mixer(kind, Platform::Get_Sdl_Audio_Outputs());
        const std::string missing = TestHome::Path() + "gone.ogg";
        mixer.Get_Master_Line().Play(mixer.Create_Sample(missing, true, ABSOLUTE_DIRECTORY, "MUSICS.GONE"), 1, 1, 0);
        const std::string line =
            "Mixer -> MUSICS.GONE stopped, it cannot be read: StreamOggReader -> File not found -> " + missing + "\n";
        EXPECT_TRUE(Wait_For(
            [&] {
                mixer.Update();
                return Log_Since(log_start).find(line) != std::string::npos;
            },
            3000ms));
        const uint64_t blocks = mixer.Get_Device()->Get_Blocks();
        EXPECT_TRUE(Wait_For([&] { return mixer.Get_Device()->Get_Blocks() > blocks + 2; }, 3000ms));
        EXPECT_NO_THROW(mixer.Update());
        EXPECT_EQ(Count_Occurrences(Log_Since(log_start), line), 1);
    }
}

} // namespace
