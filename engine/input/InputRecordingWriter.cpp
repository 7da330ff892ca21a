/*
 * Writes a replay file as the run goes. Open writes the header and resets the frame count,
 * Begin_Frame writes an f line and counts it, and Add_Event writes an e line under it. Close
 * writes the end line with that count. Every write is skipped when no file is open.
 */
#include "engine/input/InputRecordingWriter.h"

#include "engine/input/InputRecording.h"

// A recording still open here was abandoned (its owner closes and checks a
// recording that matters): whatever closing it says changes nothing.
InputRecordingWriter::~InputRecordingWriter()
{
    if (Is_Open())
        static_cast<void>(Close());
}

bool InputRecordingWriter::Open(const std::string& path, unsigned seed, int stage, int level)
{
    mFile.open(path, std::ios::binary | std::ios::trunc);
    if (!mFile)
        return false;
    mFrames = 0;
    mFile << InputRecording::Magic << ' ' << InputRecording::Version << '\n'
          << "seed " << seed << '\n'
          << "level " << stage << '-' << level << '\n';
    return static_cast<bool>(mFile);
}

void InputRecordingWriter::Begin_Frame(double step)
{
    if (!Is_Open())
        return;
    mFile << "f " << InputRecording::Format_Step(step) << '\n';
    ++mFrames;
}

void InputRecordingWriter::Add_Event(const InputEvent& event)
{
    if (Is_Open())
        mFile << "e " << InputRecording::Format_Event(event) << '\n';
}

bool InputRecordingWriter::Close()
{
    if (!Is_Open())
        return false;
    mFile << "end " << mFrames << '\n';
    mFile.flush();
    const bool written = static_cast<bool>(mFile);
    mFile.close();
    // Close can fail after the flush, so both the stream before closing and the fail flag after it
    // are checked.
    return written && !mFile.fail();
}
