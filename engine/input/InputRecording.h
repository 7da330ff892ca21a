#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// A recorded run: the seed and level it started with, and for every frame
// its step and the input events polled in it. Replaying the frames with
// their steps and events into the same start gives the same run.
//
// The file is UTF-8 text, one item a line, fields split by single spaces:
//
//   FARHOPS-INPUT 1            magic word and format version
//   seed 11                    the game's random seed (unsigned)
//   level 1-1                  stage-level that was played
//   f 0.02                     a frame and its step in seconds (0 < step <= 10)
//   e move 1250 400 300        an event of the frame above: kind, time (ms), fields
//   ...
//   end 2917                   the number of frames; a file without it is truncated
//
// Events, after "e KIND TIME":
//   key_down SCAN SYMBOL REPEAT   scan code, the layout's character (code point), 0 or 1
//   key_up SCAN
//   text HEX                      the typed UTF-8 bytes in hexadecimal (none: empty)
//   move X Y                      frame pixels
//   button_down BUTTON | button_up BUTTON   0 left, 1 middle, 2 right
//   wheel NOTCHES                 up positive
//   focus_gained | focus_lost | pointer_entered | pointer_left | mode_switched
//
// Steps and wheel notches are written with enough digits to read back the
// same bits. Anything else in the file (an unknown line, a missing field, a
// frame count that does not match) makes the whole file damaged.
struct InputRecording
{
    static constexpr const char* Magic = "FARHOPS-INPUT";
    static constexpr int Version = 1;
    // Larger steps than this are no frame any loop makes.
    static constexpr double Max_Step = 10.0;

    struct Frame
    {
        double step = 0;
        std::vector<InputEvent> events;
    };

    unsigned seed = 0;
    int stage = 0;
    int level = 0;
    std::vector<Frame> frames;

    // Reads a whole recording; throws Nimbo::Exception naming `name` and,
    // for a damaged file, the line at fault.
    static InputRecording Read(std::istream& in, const std::string& name);
    static InputRecording Read_File(const std::string& path);

    // One event as its line's text after "e ", and back (nullopt: not an event).
    static std::string Format_Event(const InputEvent& event);
    static std::optional<InputEvent> Parse_Event(const std::string& text);
    static std::string Format_Step(double step);
};
