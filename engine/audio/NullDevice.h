#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioThread.h"

#include <vector>

// No output: keeps the mixer running in real time, so sounds start, progress
// and end as they would be heard.
class NullDevice : public AudioDevice
{
public:
    // The largest power of two not above a fortieth of a second of mix.
    static constexpr int kBlockFrames = 1024;

    explicit NullDevice(Mixer& mixer) : AudioDevice(mixer) {}
    ~NullDevice() override;

    void Init() override;
    void Destroy() override;
    int Get_Kind() const override;
    const char* Get_Name() const override { return "NullDevice"; }

private:
    void Run();

    std::vector<int32_t> mBlock;
    AudioThread mThread;
};
