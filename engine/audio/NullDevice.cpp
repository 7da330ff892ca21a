/*
 * Paces the mixer by the clock with no output: a thread wakes every 9 ms, adds the time elapsed
 * and mixes one 1024-frame block for each whole block's worth, counting the blocks.
 */
#include "engine/audio/NullDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <chrono>

NullDevice::~NullDevice()
{
    Destroy();
}

int NullDevice::Get_Kind() const
{
    return Mixer::DEVICE_NULL;
}

void NullDevice::Init()
{
    mBlock.assign(kBlockFrames * 2, 0);
    mMixer.Mix(mBlock.data(), mBlock.size() * sizeof(int32_t), Audio::SIGNED_32_STEREO);
    mThread.Start([this] { Run(); });
}

void NullDevice::Destroy()
{
    mThread.Stop();
}

void NullDevice::Run()
{
    using Clock = std::chrono::steady_clock;
    const double block_seconds = static_cast<double>(kBlockFrames) / kRate;
    double pending = 0;
    Clock::time_point last = Clock::now();
    Guard([&] {
        while (!mThread.Is_Stop_Requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(9));
            const Clock::time_point now = Clock::now();
            // Leftover time carries over: a block is about 23.2 ms, so most blocks take two or
            // three wakes while the average rate follows real time.
            pending += std::chrono::duration<double>(now - last).count();
            last = now;
            // Stop is checked per block, so a backlog does not hold up Destroy.
            while (pending >= block_seconds && !mThread.Is_Stop_Requested()) {
                mMixer.Mix(mBlock.data(), mBlock.size() * sizeof(int32_t), Audio::SIGNED_32_STEREO);
                mBlocks.fetch_add(1, std::memory_order_relaxed);
                pending -= block_seconds;
            }
        }
    });
    Log::Get().Print("Destroying clock\n");
}
