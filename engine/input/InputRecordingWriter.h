#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <fstream>
#include <string>

// Writes a recording (see InputRecording.h for the format) as the run goes:
// the header when opened, each frame as it begins, the end line when closed.
// A run that stops half-way leaves a file without its end line, which the
// reader calls truncated.
class InputRecordingWriter
{
public:
    InputRecordingWriter() = default;
    InputRecordingWriter(const InputRecordingWriter&) = delete;
    InputRecordingWriter& operator=(const InputRecordingWriter&) = delete;
    ~InputRecordingWriter();

    // False when the file cannot be made.
    [[nodiscard]] bool Open(const std::string& path, unsigned seed, int stage, int level);
    bool Is_Open() const { return mFile.is_open(); }

    void Begin_Frame(double step);
    // An event of the frame begun last.
    void Add_Event(const InputEvent& event);
    // Writes the end line; false when any write failed. Nothing more is written.
    [[nodiscard]] bool Close();

    int64_t Get_Frame_Count() const { return mFrames; }

private:
    std::ofstream mFile;
    int64_t mFrames = 0;
};
