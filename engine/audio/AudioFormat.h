#pragma once

#include <cstddef>
#include <cstdint>

namespace Audio {

// Sample layouts by number. The numbers are part of the engine's interface.
enum FormatId
{
    UNSIGNED_8_MONO = 0,
    UNSIGNED_8_STEREO = 1, // two bytes per frame; silence is 128 for both 8-bit unsigned kinds
    SIGNED_8_MONO = 2,
    SIGNED_8_STEREO = 3,
    SIGNED_16_MONO = 4,
    SIGNED_16_STEREO = 5,
    SIGNED_16_QUAD = 6,
    SIGNED_32_STEREO = 7, // the mixer's block: 24.8 fixed point per channel
    SIGNED_32_MONO = 8,
    FLOAT_STEREO = 9,
    FORMAT_COUNT = 10,
};

// How samples are laid out and moved between layouts. Samples are signed
// 16-bit mono or stereo; the mixer adds them into signed 32-bit stereo
// blocks, which devices turn into signed 16-bit stereo.
struct Format
{
    // Bytes per frame; 0 for a number outside 0..9.
    static int Frame_Size(int format);
    // The byte that fills a silent buffer of `format`.
    static uint8_t Silence_Byte(int format);
    static void Fill_Silence(void* buffer, size_t bytes, int format);

    // Adds `output_frames` frames of `source` (signed 16-bit mono or stereo)
    // into `destination` (signed 32-bit stereo), each channel scaled by its
    // gain (0..1). The source is read from the 16.16 position `fraction` on,
    // advancing by `step` per output frame and interpolating linearly with
    // the next frame, which must be readable. Throws Nimbo::Exception for
    // any other pair of formats.
    static void Mix(int destination_format, int32_t* destination, int source_format, const int16_t* source,
                    int output_frames, float left_gain, float right_gain, uint32_t step, uint32_t fraction);

    // Turns `frames` frames of the mix (or of signed 16-bit stereo, copied)
    // into signed 16-bit stereo, clamping to the 16-bit range. Throws
    // Nimbo::Exception for any other pair of formats.
    static void Convert(int destination_format, void* destination, int source_format, const void* source,
                        size_t frames);
};

} // namespace Audio
