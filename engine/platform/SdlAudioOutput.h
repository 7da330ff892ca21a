#pragma once

// Opening SDL's audio output in the mixer's format, for the two SDL devices.

#include "engine/audio/AudioDevice.h"
#include "engine/core/Exception.h"

#include <SDL.h>

#include <string>

namespace Platform {

// Starts SDL's audio subsystem; `started` is set once it runs, so the caller
// stops it again even when opening the device fails afterwards.
inline void Start_Sdl_Audio(bool& started)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Nimbo::Exception(std::string("Init() -> SDL_InitSubSystem: ") + SDL_GetError());
    started = true;
}

// Opens the default output at 44100 Hz, signed 16-bit stereo, one mixer block
// per buffer; `callback` null means a queued device. Throws `failure` with
// SDL's reason when no output opens.
inline SDL_AudioDeviceID Open_Sdl_Audio_Output(SDL_AudioCallback callback, void* userdata, const std::string& failure,
                                                SDL_AudioSpec& obtained)
{
    SDL_AudioSpec wanted{};
    wanted.freq = AudioDevice::kRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = AudioDevice::kBlockFrames;
    wanted.callback = callback;
    wanted.userdata = userdata;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0)
        throw Nimbo::Exception(failure + SDL_GetError());
    return device;
}

} // namespace Platform
