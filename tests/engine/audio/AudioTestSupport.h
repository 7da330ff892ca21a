#pragma once

#include "engine/audio/AudioFormat.h"
#include "engine/audio/MemorySample.h"
#include "engine/audio/Mixer.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Sound made in code and rendered straight from a mixer without a device,
// so that levels can be measured exactly.
namespace AudioTest {

constexpr int kBlock = 2048;
constexpr double kPi = 3.14159265358979323846;

inline std::string Built_Data(const std::string& name)
{
    return std::string(FARHOPS_BUILD_DIR) + "/data-src/" + name;
}

inline std::string Fixture(const std::string& name)
{
    return std::string(FARHOPS_SOURCE_DIR) + "/tests/engine/audio/data/" + name;
}

// `frames` mono frames of a sine of `hz` at `amplitude` (of 32767), 44.1 kHz.
inline Sample& Sine(Mixer& mixer, double hz, int frames, double amplitude = 16000)
{
    std::vector<int16_t> data(frames);
    for (int i = 0; i < frames; ++i)
        data[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * kPi * hz * i / 44100.0)));
    return mixer.Add_Sample(std::make_unique<MemorySample>(mixer, Audio::SIGNED_16_MONO, 44100, std::move(data)));
}

// `frames` mono frames all of `value`.
inline Sample& Constant(Mixer& mixer, int frames, int16_t value, int rate = 44100)
{
    return mixer.Add_Sample(
        std::make_unique<MemorySample>(mixer, Audio::SIGNED_16_MONO, rate, std::vector<int16_t>(frames, value)));
}

// Interleaved signed 16-bit stereo, as a device would play it.
struct Rendered
{
    std::vector<int16_t> samples;

    size_t Frames() const { return samples.size() / 2; }
    int16_t Left(size_t frame) const { return samples[2 * frame]; }
    int16_t Right(size_t frame) const { return samples[2 * frame + 1]; }
    double Rms(int channel, size_t from = 0, size_t to = SIZE_MAX) const
    {
        to = std::min(to, Frames());
        double sum = 0;
        for (size_t i = from; i < to; ++i)
            sum += double(samples[2 * i + channel]) * samples[2 * i + channel];
        return to > from ? std::sqrt(sum / double(to - from)) : 0;
    }
    // Frames, from `from` on, where either channel is not silent.
    size_t Sounding(size_t from = 0) const
    {
        size_t count = 0;
        for (size_t i = from; i < Frames(); ++i)
            count += Left(i) != 0 || Right(i) != 0;
        return count;
    }
};

// Mixes `blocks` blocks of kBlock frames and converts them.
inline Rendered Render(Mixer& mixer, int blocks)
{
    Rendered out;
    std::vector<int32_t> block(kBlock * 2);
    for (int b = 0; b < blocks; ++b) {
        mixer.Mix(block.data(), block.size() * sizeof(int32_t), Audio::SIGNED_32_STEREO);
        const size_t at = out.samples.size();
        out.samples.resize(at + block.size());
        Audio::Format::Convert(Audio::SIGNED_16_STEREO, out.samples.data() + at, Audio::SIGNED_32_STEREO,
                               block.data(), kBlock);
    }
    return out;
}

// The amplitude the mixer gives a handle at `volume`, per channel at panning 0.
inline double Channel_Gain(double volume, double panning = 0)
{
    return (std::pow(10.0, volume) - 1) / 9 * std::sqrt(0.5 - panning / 2);
}

} // namespace AudioTest
