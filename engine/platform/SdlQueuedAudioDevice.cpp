// The output device that pushes into SDL's queue: the device's own worker
// keeps at most two blocks in flight, mixing the next block as soon as one
// has been played.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioThread.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioPlatform.h"
#include "engine/platform/SdlAudioOutput.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Bytes per block of 16-bit stereo: 4 bytes a frame.
constexpr Uint32 kDeviceBlockBytes = AudioDevice::kBlockFrames * 4;
// Most blocks SDL's queue may hold at once.
constexpr Uint32 kInFlight = 2;

class SdlQueuedAudioDevice : public AudioDevice
{
public:
    explicit SdlQueuedAudioDevice(Mixer& mixer) : AudioDevice(mixer) {}
    ~SdlQueuedAudioDevice() override { Destroy(); }

    void Init() override
    {
        Log::Get().Print("WindowsNativeDevice::Init\n");
        Platform::Start_Sdl_Audio(mSubsystem);
        SDL_AudioSpec obtained{};
        mDevice = Platform::Open_Sdl_Audio_Output(nullptr, nullptr, "Non available wave outs devices: ", obtained);
        mMix.assign(kBlockFrames * 2, 0);
        mConverted.assign(kDeviceBlockBytes, 0);
        // The first block is mixed before the worker starts. The loop then converts an already
        // mixed block and mixes the next one right after queuing it.
        mMixer.Mix(mMix.data(), mMix.size() * sizeof(int32_t), Audio::SIGNED_32_STEREO);
        mThread.Start([this] { Run(); });
        // Unpaused after the worker starts. Until the first block is queued the device has nothing
        // to play.
        SDL_PauseAudioDevice(mDevice, 0);
    }

    void Destroy() override
    {
        if (!mSubsystem)
            return;
        Log::Get().Print("WindowsNativeDevice::Destroy\n");
        // The worker calls SDL on mDevice, so it must stop before the device is cleared and
        // closed.
        mThread.Stop();
        if (mDevice != 0) {
            // Unplayed queued sound is dropped before closing.
            SDL_ClearQueuedAudio(mDevice);
            SDL_CloseAudioDevice(mDevice);
        }
        mDevice = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mSubsystem = false;
    }

    int Get_Kind() const override { return Mixer::DEVICE_WMM; }
    const char* Get_Name() const override { return "WindowsNativeDevice"; }

private:
    void Run()
    {
        Guard([this] {
            bool started = false;
            while (!mThread.Is_Stop_Requested()) {
                Uint32 queued = SDL_GetQueuedAudioSize(mDevice);
                // An empty queue counts as an underrun only after the first block has been queued,
                // so the empty queue at start-up is not counted.
                if (queued == 0 && started)
                    mUnderruns.fetch_add(1, std::memory_order_relaxed);
                // Adds blocks while one more still fits within two. At 0 bytes queued it adds two;
                // at one block queued it adds one; at one and a half blocks queued it adds none
                // until playback drains below one block.
                while (queued + kDeviceBlockBytes <= kInFlight * kDeviceBlockBytes) {
                    if (mMixer.Is_Output_Silenced())
                        std::memset(mConverted.data(), 0, mConverted.size());
                    else
                        Audio::Format::Convert(Audio::SIGNED_16_STEREO, mConverted.data(), Audio::SIGNED_32_STEREO,
                                               mMix.data(), kBlockFrames);
                    // A failed queue throws, which ends the worker loop.
                    if (SDL_QueueAudio(mDevice, mConverted.data(), kDeviceBlockBytes) != 0)
                        throw Nimbo::Exception(std::string("Native Windows Device: ") + SDL_GetError());
                    mBlocks.fetch_add(1, std::memory_order_relaxed);
                    queued += kDeviceBlockBytes;
                    started = true;
                    // Mixes the block the next round will convert, so mixing works one block ahead
                    // of queuing.
                    mMixer.Mix(mMix.data(), mMix.size() * sizeof(int32_t), Audio::SIGNED_32_STEREO);
                }
                // Polls the queue about once a millisecond; between checks SDL plays what is
                // already queued.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    AudioThread mThread;
    std::vector<int32_t> mMix;
    std::vector<uint8_t> mConverted;
    SDL_AudioDeviceID mDevice = 0;
    bool mSubsystem = false;
};

} // namespace

namespace Platform {

std::unique_ptr<AudioDevice> Create_Queued_Audio_Device(Mixer& mixer)
{
    return std::make_unique<SdlQueuedAudioDevice>(mixer);
}

} // namespace Platform
