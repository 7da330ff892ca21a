#pragma once

#include "engine/audio/AudioOutputs.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class Mixer;

// Plays the mixer's blocks: a worker thread mixes ahead, converts to signed
// 16-bit stereo at 44100 Hz and hands the sound to the system. A failure on
// the worker ends the worker and is raised again on the game thread by
// Check.
class AudioDevice
{
public:
    static constexpr int kRate = 44100;
    // The largest power of two not above a twentieth of a second.
    static constexpr int kBlockFrames = 2048;

    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Game thread, every frame: raises the worker's failure, if any, once.
    void Check();
    // Opens the output and starts the worker; throws Nimbo::Exception.
    virtual void Init() = 0;
    // Stops the worker and closes the output. Safe to call twice.
    virtual void Destroy() = 0;
    // The device kind (Mixer::DeviceKind) and the name the log uses.
    virtual int Get_Kind() const = 0;
    virtual const char* Get_Name() const = 0;

    // Blocks handed to the system, and the times it asked for sound that
    // was not mixed yet.
    uint64_t Get_Blocks() const { return mBlocks.load(std::memory_order_relaxed); }
    uint64_t Get_Underruns() const { return mUnderruns.load(std::memory_order_relaxed); }

protected:
    explicit AudioDevice(Mixer& mixer) : mMixer(mixer) {}
    // Worker: records the failure for Check.
    void Fail(const std::string& message);
    // Worker: runs `body`, turning any exception into a failure.
    template <class Body>
    void Guard(Body&& body);

    Mixer& mMixer;
    std::atomic<uint64_t> mBlocks{0};
    std::atomic<uint64_t> mUnderruns{0};

private:
    std::mutex mErrorLock;
    std::string mError;
    std::atomic<bool> mFailed{false};
};

template <class Body>
void AudioDevice::Guard(Body&& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

// The first device of `kind` that starts, falling back as the log says:
// kinds 0 and 1 try the callback device, then the queued one; 2 the queued
// one; whatever is left (and 3, 4, and a kind whose output `outputs` lacks)
// gets the null device.
std::unique_ptr<AudioDevice> Create_Audio_Device(Mixer& mixer, int kind, const AudioOutputs& outputs);
