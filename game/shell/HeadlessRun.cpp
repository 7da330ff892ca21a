/*
 * Carries out the command line's --record, --replay and --result requests around a running level.
 * Prepare_Options runs first, folding a replay file's seed and level into the options and filling
 * a missing seed from the clock; the constructor then copies the seed and paths. Start hooks the
 * airport's level-finished callback for --result and opens either a writer wrapped by a
 * RecordingInputSource, or a ReplayInputSource. Before_Input puts the recorder or the replay back
 * in as S_Input's source every frame, and the destructor unhooks the callback, hands the input
 * source back and closes the recording.
 */
#include "game/shell/HeadlessRun.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/RecordingInputSource.h"
#include "engine/input/ReplayInputSource.h"
#include "engine/platform/Platform.h"
#include "game/airport/Airport.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/shell/GameMain.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/LevelResultFile.h"

#include <cstdio>
#include <ctime>

std::optional<std::string> HeadlessRun::Prepare_Options(LaunchOptions& options)
{
    // With no replay path there is nothing to fold in, and only the seed default below applies.
    if (!options.replay.empty()) {
        try {
            const InputRecording recording = InputRecording::Read_File(options.replay);
            // Before the log exists: the player who asked is told on stderr.
            if (options.seed || options.level_stage)
                std::fprintf(stderr, "farhops: the recording's seed (%u) and level (%d-%d) replace the command line's\n",
                             recording.seed, recording.stage, recording.level);
            // The recording's values always win, so a replay reruns the level and random numbers
            // it was made with; for example, --seed 5 with a recording that holds seed 9 runs with
            // seed 9.
            options.seed = recording.seed;
            options.level_stage = recording.stage;
            options.level_number = recording.level;
        } catch (const Nimbo::Exception& error) {
            // The message is returned rather than logged, because the log does not exist yet; the
            // caller decides how to report it.
            return error.Get_Message();
        }
    }
    // The seed is filled only when neither the command line nor a replay gave one; the clock's
    // time_t is narrowed to unsigned.
    if (!options.seed)
        options.seed = static_cast<unsigned>(std::time(nullptr));
    return std::nullopt;
}

HeadlessRun::HeadlessRun(const LaunchOptions& options, Airport& airport)
    : mAirport(airport), mSeed(options.seed.value_or(0)), mRecordPath(options.record), mReplayPath(options.replay),
      mResultPath(options.result)
{
}

HeadlessRun::~HeadlessRun()
{
    // Unhooks first, because the callback captures this and must not outlive the run.
    mAirport.Set_On_Level_Finished(nullptr);
    S_Input* input = S_Input::Find_Instance();
    if (mRecorder) {
        // Whatever was recorded gets its source back.
        InputSource* inner = mRecorder->Get_Inner();
        if (input)
            input->Set_Source(inner == &Platform::Get_System_Input_Source() ? nullptr : inner);
        // The frame count is taken before Close, while the writer is still open.
        const int64_t frames = mWriter->Get_Frame_Count();
        if (mWriter->Close())
            Log::Get().Printf("HeadlessRun: %lld frames recorded to %s\n", static_cast<long long>(frames),
                              mRecordPath.c_str());
        else
            Log::Get().Printf("HeadlessRun: writing the recording %s failed\n", mRecordPath.c_str());
    }
    if (mReplay) {
        // A replay wraps no other source, so the input source simply goes back to nullptr.
        if (input)
            input->Set_Source(nullptr);
        // A replayed count below the total shows that the run ended before the recording did.
        Log::Get().Printf("HeadlessRun: %zu of %zu frames replayed from %s\n", mReplay->Get_Frame(),
                          mReplay->Get_Recording().frames.size(), mReplayPath.c_str());
    }
}

bool HeadlessRun::Start()
{
    // The callback is hooked only for --result. Record is checked before replay, and
    // Parse_Command_Line refuses the two together, so at most one of them starts.
    if (!mResultPath.empty())
        mAirport.Set_On_Level_Finished([this](const FinishedLevel& finished) { On_Level_Finished(finished); });
    if (!mRecordPath.empty())
        return Start_Recording();
    if (!mReplayPath.empty())
        return Start_Replay();
    return true;
}

bool HeadlessRun::Start_Recording()
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    // With no current user, the recording is labelled level 0-0.
    const int stage = users.Has_Current_User() ? users.Get_Current_User().Get_CurrentStage() : 0;
    const int level = users.Has_Current_User() ? users.Get_Current_User().Get_CurrentLevel() : 0;
    mWriter = std::make_unique<InputRecordingWriter>();
    if (!mWriter->Open(mRecordPath, mSeed, stage, level)) {
        const std::string message = "Cannot write the recording " + mRecordPath;
        Log::Get().Printf("HeadlessRun: %s\n", message.c_str());
        Platform::Message_Box(message, "Error");
        // The writer is freed and mRecorder stays null, so the destructor neither closes nor
        // restores anything.
        mWriter.reset();
        return false;
    }
    // The recorder holds the writer by reference; mWriter is declared before mRecorder, so
    // destruction removes the recorder first and the reference stays valid.
    mRecorder = std::make_unique<RecordingInputSource>(*mWriter);
    Log::Get().Printf("HeadlessRun: recording level %d-%d with seed %u to %s\n", stage, level, mSeed,
                      mRecordPath.c_str());
    return true;
}

bool HeadlessRun::Start_Replay()
{
    // Read once more: the start-up checked the file and took its seed and
    // level, but the frames are wanted only now.
    try {
        mReplay = std::make_unique<ReplayInputSource>(InputRecording::Read_File(mReplayPath));
    } catch (const Nimbo::Exception& error) {
        Log::Get().Printf("HeadlessRun: %s\n", error.Get_Message().c_str());
        Platform::Message_Box(error.Get_Message(), "Error");
        return false;
    }
    const InputRecording& recording = mReplay->Get_Recording();
    Log::Get().Printf("HeadlessRun: replaying %zu frames of level %d-%d with seed %u from %s\n",
                      recording.frames.size(), recording.stage, recording.level, recording.seed, mReplayPath.c_str());
    return true;
}

bool HeadlessRun::Next_Replay_Step(double& step)
{
    // Also false when no replay is running, so callers may ask every frame.
    return mReplay && mReplay->Next_Frame(step);
}

// Another source (a built-in player) may have put itself in since the last
// frame: the recorder goes back in front of it and records it from now on;
// a replay simply takes its place again.
void HeadlessRun::Before_Input(double step)
{
    S_Input& input = *S_Input::Get_Instance();
    if (mRecorder) {
        // Set_Source answers the source it replaced. If that was not the recorder, another source
        // has swapped in since the last frame, and it becomes the recorder's inner source, with
        // null standing for the system source.
        InputSource* current = input.Set_Source(mRecorder.get());
        if (current != mRecorder.get())
            mRecorder->Set_Inner(current ? current : &Platform::Get_System_Input_Source());
        // The frame is captured with its step only once the recorder is back in front.
        mRecorder->Capture(step);
    } else if (mReplay) {
        input.Set_Source(mReplay.get());
    }
}

void HeadlessRun::On_Level_Finished(const FinishedLevel& finished)
{
    // The value of score bar 0 is written as the level's goal.
    const int goal = mAirport.Get_Score_Bars().Get_Value(0);
    S_GameMain& game = *S_GameMain::Get_Instance();
    if (!LevelResultFile::Write(mResultPath, finished, goal))
        game.Set_Exit_Status(1);
    game.Request_Quit();
}
