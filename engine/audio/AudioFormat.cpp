/*
 * Mixes and converts sample layouts. Frame_Size and Silence_Byte are looked up by format number.
 * Mix adds 16-bit sources into the mixer's 32-bit 24.8 block, applying a gain to each channel and
 * resampling by a 16.16 step. Convert turns that block back into 16-bit stereo with clamping. Any
 * unsupported pair of formats throws instead of producing sound.
 */
#include "engine/audio/AudioFormat.h"
#include "engine/core/Exception.h"

#include <cstring>
#include <string>

namespace Audio {

namespace {

// Bytes per frame, indexed by FormatId, so the order must match the enum; for example, index 7
// (SIGNED_32_STEREO) holds 8, two 32-bit channels.
constexpr int kFrameSizes[FORMAT_COUNT] = {1, 2, 1, 2, 2, 4, 4, 8, 4, 8};

[[noreturn]] void Not_Implemented(const char* what)
{
    throw Nimbo::Exception(std::string("Code not implemented: ") + what);
}

// Drops the 8 fraction bits of a 24.8 value and clamps anything outside 16 bits. For example,
// 1<<23 = 8388608 would shift to 32768, so it gives 32767, while -8388608 shifts to -32768 and is
// kept.
int16_t Clamp_To_16(int32_t value)
{
    if (value < -(1 << 23))
        return -32768;
    if (value >= (1 << 23))
        return 32767;
    return static_cast<int16_t>(value >> 8);
}

} // namespace

int Format::Frame_Size(int format)
{
    return format >= 0 && format < FORMAT_COUNT ? kFrameSizes[format] : 0;
}

uint8_t Format::Silence_Byte(int format)
{
    return format == UNSIGNED_8_MONO || format == UNSIGNED_8_STEREO ? 128 : 0;
}

void Format::Fill_Silence(void* buffer, size_t bytes, int format)
{
    std::memset(buffer, Silence_Byte(format), bytes);
}

void Format::Mix(int destination_format, int32_t* destination, int source_format, const int16_t* source,
                 int output_frames, float left_gain, float right_gain, uint32_t step, uint32_t fraction)
{
    if (source_format != SIGNED_16_MONO && source_format != SIGNED_16_STEREO)
        Not_Implemented("Audio::Format::Mix::Only Signed 16 format supported for src");
    if (destination_format != SIGNED_32_STEREO)
        Not_Implemented("Audio::Format::Mix -> dst format not supported");

    // 24.8 accumulation: a full-scale gain adds s * 256.
    const int64_t left = static_cast<int64_t>(left_gain * 32768.0f);
    // Gains become Q15, so 1.0 gives 32768; the product shifted right by 7 leaves sample*256,
    // which is 24.8. For example, with gain 1 and sample 1000, 32768*1000>>7 = 256000; with gain
    // 0.5 the result is 128000.
    const int64_t right = static_cast<int64_t>(right_gain * 32768.0f);
    const bool stereo = source_format == SIGNED_16_STEREO;

    // A step of 65536 is 1.0 in 16.16, so with no fraction each output frame is exactly one source
    // frame: there is no interpolation and the next frame is never read.
    if (step == 65536 && fraction == 0) {
        for (int i = 0; i < output_frames; ++i) {
            const int32_t l = stereo ? source[2 * i] : source[i];
            const int32_t r = stereo ? source[2 * i + 1] : l;
            destination[2 * i] += static_cast<int32_t>((left * l) >> 7);
            destination[2 * i + 1] += static_cast<int32_t>((right * r) >> 7);
        }
        return;
    }

    // The upper bits of the 16.16 position index the source frame and the lower 16 bits weigh the
    // next frame; a step of 32768 plays at half speed, reading frame 0, then halfway between 0 and
    // 1, then frame 1.
    uint64_t position = fraction;
    for (int i = 0; i < output_frames; ++i, position += step) {
        const size_t index = static_cast<size_t>(position >> 16);
        const int64_t weight = static_cast<int64_t>(position & 0xffff);
        int32_t l, r;
        if (stereo) {
            const int16_t* frame = source + 2 * index;
            // Linear interpolation: frames 100 and 200 with a weight of 0x8000 give 100 +
            // (100*32768>>16) = 150. This reads one frame beyond the index, which the caller must
            // provide.
            l = frame[0] + static_cast<int32_t>(((frame[2] - frame[0]) * weight) >> 16);
            r = frame[1] + static_cast<int32_t>(((frame[3] - frame[1]) * weight) >> 16);
        } else {
            const int16_t* frame = source + index;
            l = r = frame[0] + static_cast<int32_t>(((frame[1] - frame[0]) * weight) >> 16);
        }
        destination[2 * i] += static_cast<int32_t>((left * l) >> 7);
        destination[2 * i + 1] += static_cast<int32_t>((right * r) >> 7);
    }
}

void Format::Convert(int destination_format, void* destination, int source_format, const void* source,
                     size_t frames)
{
    if (destination_format != SIGNED_16_STEREO)
        Not_Implemented("Audio::Format::Convert -> Dst format != SIGNED_16_STEREO");
    if (source_format == SIGNED_16_STEREO) {
        // The layouts are the same, so this is a plain copy of 4 bytes per frame; memmove also
        // allows the buffers to overlap.
        std::memmove(destination, source, frames * 4);
        return;
    }
    if (source_format != SIGNED_32_STEREO)
        Not_Implemented("Audio::Format::Convert -> Src format not supported");
    const int32_t* in = static_cast<const int32_t*>(source);
    int16_t* out = static_cast<int16_t*>(destination);
    // frames*2 values, because each channel is clamped on its own.
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = Clamp_To_16(in[i]);
}

} // namespace Audio
