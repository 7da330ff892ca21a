// The input recording file: what the writer puts down reads back the same,
// and every kind of damage is refused with a message that says what is wrong.

#include "engine/core/Exception.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/RecordingInputSource.h"
#include "engine/input/ReplayInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/DataFolderTest.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares every field one by one; the wheel goes through memcmp, so it must come back with the
// very same bits, not just a value that compares equal, which would hide a lossy decimal form.
bool Same_Event(const InputEvent& a, const InputEvent& b)
{
    return a.type == b.type && a.time == b.time && a.scan_code == b.scan_code && a.symbol == b.symbol &&
           a.repeat == b.repeat && a.x == b.x && a.y == b.y && a.button == b.button &&
           std::memcmp(&a.wheel, &b.wheel, sizeof a.wheel) == 0 && a.text == b.text;
}

// One of every kind, with values that a careless format would lose: a
// multi-byte character, text with spaces and a newline, negative positions
// (a drag out of the window), a fractional wheel.
std::vector<InputEvent> Every_Kind()
{
    // All of these go into one frame in this order, so the read must keep the order within a
    // frame; Button_Up carries 4294967295, the largest 32-bit unsigned value (one past it is
    // refused below as "time too big"), and the empty Text checks that a text with nothing in it
    // still reads back as an event.
    return {
        InputEvent::Key_Down(41, 10, U'\u00e9', true),
        InputEvent::Key_Up(41, 11),
        InputEvent::Text("caf\xc3\xa9 au lait\n", 12),
        InputEvent::Text("", 12),
        InputEvent::Mouse_Move(-3, 612, 13),
        InputEvent::Button_Down(2, 14),
        InputEvent::Button_Up(0, 4294967295u),
        InputEvent::Wheel(-0.1f, 15),
        InputEvent::Of(InputEvent::Type::FOCUS_GAINED, 16),
        InputEvent::Of(InputEvent::Type::FOCUS_LOST, 17),
        InputEvent::Of(InputEvent::Type::POINTER_ENTERED, 18),
        InputEvent::Of(InputEvent::Type::POINTER_LEFT, 19),
        InputEvent::Of(InputEvent::Type::MODE_SWITCHED, 20),
    };
}

// Four frames: frame 0 empty, frame 1 with every kind, frame 2 empty, frame 3 with one move, so
// empty frames between full ones must keep their place.
TEST(InputRecordingTest, WhatIsWrittenReadsBackBitForBit)
{
    const std::string path = TestHome::Make_Folder("recording-round-trip") + "play.rec";
    // Steps a real-time loop makes: none of them is short in decimal.
    const std::vector<double> steps = {1.0 / 60.0, 0.1 + 0.2, 0.2, 5e-7};
    {
        InputRecordingWriter writer;
        // The three numbers come back as seed, stage and level; 4000000000 is above the largest
        // signed 32-bit value, so the seed has to travel unsigned.
        ASSERT_TRUE(writer.Open(path, 4000000000u, 3, 12));
        writer.Begin_Frame(steps[0]);
        // Add_Event puts an event in the frame opened last, so nothing goes into the first frame
        // and all of Every_Kind goes into the second.
        writer.Begin_Frame(steps[1]);
        for (const InputEvent& event : Every_Kind())
            writer.Add_Event(event);
        writer.Begin_Frame(steps[2]);
        writer.Begin_Frame(steps[3]);
        writer.Add_Event(InputEvent::Mouse_Move(400, 300, 99));
        // Close must succeed, and the writer's block ends before the file is read back.
        EXPECT_TRUE(writer.Close());
    }
    const InputRecording recording = InputRecording::Read_File(path);
    EXPECT_EQ(recording.seed, 4000000000u);
    EXPECT_EQ(recording.stage, 3);
    EXPECT_EQ(recording.level, 12);
    ASSERT_EQ(recording.frames.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(std::memcmp(&recording.frames[i].step, &steps[i], sizeof(double)), 0) << "frame " << i;
    EXPECT_TRUE(recording.frames[0].events.empty());
    const std::vector<InputEvent> expected = Every_Kind();
    ASSERT_EQ(recording.frames[1].events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Same_Event(recording.frames[1].events[i], expected[i]))
            << "event " << i << ": " << InputRecording::Format_Event(recording.frames[1].events[i]);
    ASSERT_EQ(recording.frames[3].events.size(), 1u);
    EXPECT_EQ(recording.frames[3].events[0].x, 400);
}

const std::string Header = "FARHOPS-INPUT 1\nseed 7\nlevel 1-1\n";
// Two frames, the first with an event, ready for a tail.
const std::string Two_Frames = Header + "f 0.05\ne move 0 10 10\nf 0.05\n";

struct DamagedCase
{
    std::string name;
    std::string file;
    std::string message; // a part of the expected message
};

TEST(InputRecordingTest, DamagedFilesAreRefusedWithTheirReason)
{
    const std::vector<DamagedCase> cases = {
        {"empty", "", "is truncated"},
        {"not a recording", "<Config/>\n", "is not a replay"},
        {"magic alone", "FARHOPS-INPUT\n", "is not a replay"},
        {"newer version", "FARHOPS-INPUT 2\nseed 7\nlevel 1-1\nend 0\n", "has format version 2;"},
        {"version not a number", "FARHOPS-INPUT one\n", "has format version one;"},
        {"no seed", "FARHOPS-INPUT 1\nlevel 1-1\nend 0\n", "damaged (line 2: expected \"seed N\")"},
        {"negative seed", "FARHOPS-INPUT 1\nseed -1\nlevel 1-1\nend 0\n", "damaged (line 2"},
        {"level without dash", "FARHOPS-INPUT 1\nseed 1\nlevel 11\nend 0\n", "damaged (line 3: expected \"level"},
        {"header only", Header, "is truncated (it ends at line 3"},
        {"cut in an event", Two_Frames + "e move 0 20", "damaged (line 7: not an input event"},
        {"cut after a frame", Two_Frames, "is truncated (it ends at line 6"},
        {"event before frame", Header + "e move 0 1 1\nend 0\n", "damaged (line 4: an event before the first"},
        {"zero step", Header + "f 0\nend 1\n", "damaged (line 4: a frame's step"},
        {"negative step", Header + "f -0.02\nend 1\n", "damaged (line 4: a frame's step"},
        {"nan step", Header + "f nan\nend 1\n", "damaged (line 4: a frame's step"},
        {"huge step", Header + "f 11\nend 1\n", "damaged (line 4: a frame's step"},
        {"unknown event", Header + "f 0.05\ne teleport 0 1 1\nend 1\n", "damaged (line 5: not an input event"},
        {"missing field", Header + "f 0.05\ne move 0 1\nend 1\n", "damaged (line 5: not an input event"},
        {"extra field", Header + "f 0.05\ne button_down 0 1 1\nend 1\n", "damaged (line 5: not an input"},
        {"bad button", Header + "f 0.05\ne button_down 0 7\nend 1\n", "damaged (line 5: not an input"},
        {"odd hex", Header + "f 0.05\ne text 0 6c6\nend 1\n", "damaged (line 5: not an input event"},
        {"double space", Header + "f 0.05\ne move 0  1 1\nend 1\n", "damaged (line 5: not an input event"},
        {"time too big", Header + "f 0.05\ne move 4294967296 1 1\nend 1\n", "damaged (line 5"},
        {"unknown line", Two_Frames + "frame 0.05\nend 2\n", "damaged (line 7: unknown line"},
        {"wrong frame count", Two_Frames + "end 3\n", "the end line counts 3 frames, the file holds 2"},
    };
    for (const DamagedCase& damaged : cases) {
        std::istringstream in(damaged.file);
        // Each case is read from memory under the name play.rec, which every message must contain
        // as well as its own fragment.
        const std::string message = Error_Of([&] { InputRecording::Read(in, "play.rec"); });
        EXPECT_NE(message.find(damaged.message), std::string::npos) << damaged.name << ": " << message;
        EXPECT_NE(message.find("play.rec"), std::string::npos) << damaged.name << ": " << message;
    }
}

TEST(InputRecordingTest, AMissingFileIsNamed)
{
    // The message is exact: the words and the full path, with nothing after.
    EXPECT_EQ(Error_Of([] { InputRecording::Read_File(TestHome::Path() + "no-such.rec"); }),
              "Cannot open the replay " + TestHome::Path() + "no-such.rec");
}

// The recorder takes everything its source has at the start of a frame, so
// events pushed later land in the next frame, as the game would read them;
// the replay gives each frame's events back in that frame only.
TEST(InputRecordingTest, RecordedFramesReplayFrameByFrame)
{
    const std::string path = TestHome::Make_Folder("recording-sources") + "play.rec";
    ScriptedInputSource player;
    {
        InputRecordingWriter writer;
        ASSERT_TRUE(writer.Open(path, 1, 1, 1));
        // The recorder wraps the player's source through Set_Inner and writes what it captures to
        // the writer.
        RecordingInputSource recorder(writer);
        recorder.Set_Inner(&player);
        player.Push(InputEvent::Mouse_Move(5, 6));
        player.Push(InputEvent::Button_Down(0));
        // Capture opens a frame of the given step and takes both pushed events, which Poll then
        // hands out in order.
        recorder.Capture(0.02);
        player.Push(InputEvent::Button_Up(0)); // after the capture: the next frame's
        InputEvent event;
        ASSERT_TRUE(recorder.Poll(event));
        EXPECT_EQ(event.type, InputEvent::Type::MOUSE_MOVE);
        ASSERT_TRUE(recorder.Poll(event));
        EXPECT_FALSE(recorder.Poll(event));
        // Button_Up is taken by the 0.03 capture; the 0.04 capture takes nothing, yet the Poll
        // after it still gets Button_Up, so captured events wait for Poll across captures and are
        // recorded in the frame that took them, not the one they were polled in.
        recorder.Capture(0.03);
        recorder.Capture(0.04);
        ASSERT_TRUE(recorder.Poll(event));
        EXPECT_EQ(event.type, InputEvent::Type::BUTTON_UP);
        EXPECT_TRUE(writer.Close());
    }
    // Poll gives nothing until Next_Frame has opened a frame; each Next_Frame sets the step and
    // lets out that frame's events only.
    ReplayInputSource replay(InputRecording::Read_File(path));
    InputEvent event;
    EXPECT_FALSE(replay.Poll(event)) << "nothing before the first frame";
    std::vector<std::pair<double, size_t>> frames;
    double step = 0;
    while (replay.Next_Frame(step)) {
        size_t count = 0;
        while (replay.Poll(event))
            ++count;
        frames.push_back({step, count});
    }
    // Two events in 0.02, Button_Up alone in 0.03, none in 0.04, matching the captures above.
    EXPECT_EQ(frames, (std::vector<std::pair<double, size_t>>{{0.02, 2}, {0.03, 1}, {0.04, 0}}));
    // Past the last frame Next_Frame keeps returning false.
    EXPECT_FALSE(replay.Next_Frame(step));
}

} // namespace
