// The output device pulled by SDL's audio callback. SDL's thread asks for
// sound at its own pace; the device's worker (an engine thread) keeps a few
// blocks mixed and converted ahead in a ring, so the callback only copies
// and never waits for the mixer. When the ring runs short the callback plays
// silence for the rest and counts an underrun.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioRing.h"
#include "engine/audio/AudioThread.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioPlatform.h"
#include "engine/platform/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

// Blocks mixed ahead of what SDL has taken.
constexpr size_t kBlocksAhead = 3;
// Bytes in one block as SDL plays it: 16-bit stereo is 2 channels of 2 bytes, 4 bytes a frame, so
// a block of 512 frames would be 2048 bytes.
constexpr size_t kDeviceBlockBytes = AudioDevice::kBlockFrames * 4;

class SdlCallbackAudioDevice : public AudioDevice
{
public:
    // The ring holds exactly kBlocksAhead converted blocks, so the worker can be at most three
    // blocks ahead of what the callback has taken.
    explicit SdlCallbackAudioDevice(Mixer& mixer) : AudioDevice(mixer), mRing(kBlocksAhead * kDeviceBlockBytes) {}
    ~SdlCallbackAudioDevice() override { Destroy(); }

    void Init() override
    {
        Log::Get().Print("DSoundDevice::Init\n");
        Platform::Start_Sdl_Audio(mSubsystem);
        SDL_AudioSpec obtained{};
        mDevice = Platform::Open_Sdl_Audio_Output(&SdlCallbackAudioDevice::Callback, this,
                                                  "Init() -> SDL_OpenAudioDevice: ", obtained);
        Log::Get().Printf("DSoundDevice: %s, %d Hz, %d frames a block\n", SDL_GetCurrentAudioDriver(),
                          obtained.freq, obtained.samples);

        // mMix holds one block as interleaved 32-bit samples, two per frame. mConverted holds the
        // same block as the 16-bit bytes pushed into the ring.
        mMix.assign(kBlockFrames * 2, 0);
        mConverted.assign(kDeviceBlockBytes, 0);
        // Fills the ring before the worker starts and before SDL is unpaused, so the first
        // callbacks find sound rather than a shortfall.
        while (mRing.Get_Free() >= kDeviceBlockBytes)
            Mix_Block();
        // The order matters. The worker starts, then mStarted is published with release, and the
        // device is unpaused last, so no callback runs before the ring is primed.
        mThread.Start([this] { Run(); });
        mStarted.store(true, std::memory_order_release);
        SDL_PauseAudioDevice(mDevice, 0);
    }

    void Destroy() override
    {
        // Destroy also runs from the destructor and after an Init that threw. mSubsystem false
        // means SDL audio was never started, so there is nothing to undo; mDevice 0 means the open
        // failed.
        if (!mSubsystem)
            return;
        Log::Get().Print("DSoundDevice::Destroy\n");
        // Pausing first stops SDL from calling the callback. Clearing mStarted then keeps the
        // drained ring from counting as underruns while the worker is woken and stopped.
        if (mDevice != 0)
            SDL_PauseAudioDevice(mDevice, 1);
        mStarted.store(false, std::memory_order_release);
        mRing.Wake();
        mThread.Stop();
        if (mDevice != 0)
            SDL_CloseAudioDevice(mDevice);
        mDevice = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mSubsystem = false;
        Log::Get().Print("DSoundDevice::~Destroy\n");
    }

    int Get_Kind() const override { return Mixer::DEVICE_DSOUND; }
    const char* Get_Name() const override { return "DSoundDevice"; }

private:
    void Mix_Block()
    {
        // The byte count is the size of the 32-bit buffer: two ints a frame times 4 bytes.
        mMixer.Mix(mMix.data(), mMix.size() * sizeof(int32_t), Audio::SIGNED_32_STEREO);
        // A silenced mixer still pushes a block of zeros, so the ring keeps pace with SDL.
        if (mMixer.Is_Output_Silenced())
            std::memset(mConverted.data(), 0, mConverted.size());
        else
            Audio::Format::Convert(Audio::SIGNED_16_STEREO, mConverted.data(), Audio::SIGNED_32_STEREO, mMix.data(),
                                   kBlockFrames);
        // Every caller first checks for a whole block of free space, so the full block always
        // fits.
        mRing.Push(mConverted.data(), mConverted.size());
    }

    void Run()
    {
        Guard([this] {
            // Waits at most 20 ms for a block of room, then checks the stop request again, so Stop
            // is never blocked behind a full ring.
            while (!mThread.Is_Stop_Requested())
                if (mRing.Wait_For_Free(kDeviceBlockBytes, std::chrono::milliseconds(20)))
                    Mix_Block();
        });
    }

    // Runs on SDL's audio thread. `length` is whatever SDL asks for, not necessarily one block,
    // and the ring gives what it has up to that.
    static void SDLCALL Callback(void* userdata, Uint8* stream, int length)
    {
        auto* self = static_cast<SdlCallbackAudioDevice*>(userdata);
        const size_t wanted = static_cast<size_t>(length);
        const size_t got = self->mRing.Pop(stream, wanted);
        // A short ring is padded with zeros. For example, 4096 bytes wanted and 1024 popped gives
        // 3072 zero bytes and one underrun, counted only while started.
        if (got < wanted) {
            std::memset(stream + got, 0, wanted - got);
            if (self->mStarted.load(std::memory_order_acquire))
                self->mUnderruns.fetch_add(1, std::memory_order_relaxed);
        }
        // Counts callbacks, whatever their length.
        self->mBlocks.fetch_add(1, std::memory_order_relaxed);
    }

    AudioRing mRing;
    AudioThread mThread;
    std::vector<int32_t> mMix;
    std::vector<uint8_t> mConverted;
    SDL_AudioDeviceID mDevice = 0;
    bool mSubsystem = false;
    std::atomic<bool> mStarted{false};
};

} // namespace

namespace Platform {

std::string Get_Audio_Driver()
{
    // An empty string when SDL audio is not running or SDL reports no driver.
    const char* name = SDL_WasInit(SDL_INIT_AUDIO) ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

std::unique_ptr<AudioDevice> Create_Callback_Audio_Device(Mixer& mixer)
{
    return std::make_unique<SdlCallbackAudioDevice>(mixer);
}

AudioOutputs Get_Sdl_Audio_Outputs()
{
    return {Create_Callback_Audio_Device, Create_Queued_Audio_Device};
}

} // namespace Platform
