#pragma once

#include <functional>
#include <memory>

class AudioDevice;
class Mixer;

// The system's sound outputs. The platform makes them (the audio library
// knows no system) and hands them to the mixer: the device that the system's
// callback pulls from, tried for kinds 0 and 1, and the one that pushes
// blocks into the system's queue, for kind 2. A kind whose output is missing
// ends on the null device.
struct AudioOutputs
{
    std::function<std::unique_ptr<AudioDevice>(Mixer&)> callback;
    std::function<std::unique_ptr<AudioDevice>(Mixer&)> queued;
};
