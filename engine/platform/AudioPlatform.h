#pragma once

// The system side of sound output. No SDL or system header here.

#include "engine/audio/AudioOutputs.h"

#include <memory>
#include <string>

class AudioDevice;
class Mixer;

namespace Platform {

// The output device that the system's audio callback pulls from: a worker
// mixes a few blocks ahead and the callback only copies (device kinds 0
// and 1). Init throws Nimbo::Exception when no output can be opened.
std::unique_ptr<AudioDevice> Create_Callback_Audio_Device(Mixer& mixer);
// The output device whose worker pushes blocks into the system's queue,
// never more than two in flight (device kind 2).
std::unique_ptr<AudioDevice> Create_Queued_Audio_Device(Mixer& mixer);

// Both devices above, for the mixer.
AudioOutputs Get_Sdl_Audio_Outputs();

// The system audio driver in use ("pulseaudio", "alsa", "dummy" ...), empty
// while no device is open.
std::string Get_Audio_Driver();

} // namespace Platform
