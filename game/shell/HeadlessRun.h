#pragma once

#include <memory>
#include <optional>
#include <string>

class Airport;
class InputRecordingWriter;
class RecordingInputSource;
class ReplayInputSource;
struct FinishedLevel;
struct LaunchOptions;

// What the command line asks of a run beyond playing: --record writes the
// input and each frame's step, --replay plays them back instead of the
// devices (and decides the frame steps), --result writes a finished level's
// result and ends the game. Made after the level has been prepared, gone
// before the scenes are.
class HeadlessRun
{
public:
    // Before anything else runs: a replay's seed and level replace the
    // command line's, and a run without a seed gets one from the clock, so a
    // recording always knows its seed. Answers the message when the replay
    // cannot be read.
    static std::optional<std::string> Prepare_Options(LaunchOptions& options);

    HeadlessRun(const LaunchOptions& options, Airport& airport);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Opens the recording or the replay and hooks the result; false when a
    // file failed (the player has been told).
    bool Start();

    bool Is_Replaying() const { return mReplay != nullptr; }
    // The next recorded frame's step; false at the end of the replay.
    bool Next_Replay_Step(double& step);
    // Once per frame of `step` seconds, just before the game reads its input.
    void Before_Input(double step);

private:
    bool Start_Recording();
    bool Start_Replay();
    void On_Level_Finished(const FinishedLevel& finished);

    Airport& mAirport;
    unsigned mSeed = 0;
    std::string mRecordPath;
    std::string mReplayPath;
    std::string mResultPath;
    std::unique_ptr<InputRecordingWriter> mWriter;
    std::unique_ptr<RecordingInputSource> mRecorder;
    std::unique_ptr<ReplayInputSource> mReplay;
};
