#pragma once

#include "engine/audio/AudioOutputs.h"
#include "engine/platform/os/DirectoryID.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AudioControls;
class AudioDevice;
class DynamicHandle;
class Line;
class Sample;

// The software mixer: a tree of lines under the master line, with dynamic
// handles (voices) as leaves, and every sample made through it. The output
// device pulls blocks of signed 32-bit stereo at 44100 Hz from it on its
// own thread.
//
// Threads. The game thread makes lines, handles and samples and changes
// their controls; each such call takes the mixer's one lock for a moment.
// The mixing thread takes the same lock twice per block, briefly: first to
// take in new lines and handles, drop released ones and read every control
// into a list of voices to play; then, after decoding and mixing those
// voices without the lock, to step the ramps and publish positions. A voice
// starting its next sample takes the lock for the queue pop. Released lines,
// handles and samples are unhooked by the mixing thread and deleted by the
// game thread in Update, so nothing the game may still be looking at is
// deleted under it; a sample's reader count (queue entries plus the voice
// playing it) is only ever changed under the lock.
class Mixer
{
public:
    // Device kinds, as the configuration names them: Default, DSound, WMM,
    // OpenAL, NULL.
    enum DeviceKind
    {
        DEVICE_DEFAULT = 0,
        DEVICE_DSOUND = 1,
        DEVICE_WMM = 2,
        DEVICE_OPENAL = 3,
        DEVICE_NULL = 4,
        // No device: whoever owns the mixer calls Mix (tests, tools).
        DEVICE_NONE = -1,
    };
    static constexpr int kRate = 44100;

    // Creates the mixer with the first device of `device_kind` that starts
    // among the system's `outputs` (falling back to the null device).
    explicit Mixer(int device_kind, const AudioOutputs& outputs = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    Line& Get_Master_Line() { return *mMaster; }

    // A sample of the Ogg Vorbis file `path`: streamed, or decoded into
    // memory now (throwing the sample's Nimbo::Exception when it cannot be).
    // `name` is how the log names it (the path when empty).
    Sample& Create_Sample(const std::string& path, bool streamed, int directory = RESOURCES_DIRECTORY,
                          const std::string& name = {});
    // Takes a sample made elsewhere (a sound made in code) into the list.
    Sample& Add_Sample(std::unique_ptr<Sample> sample);
    size_t Get_Sample_Count() const;

    // Mixing thread: fills `buffer` (`bytes` long, signed 32-bit stereo at
    // 44100 Hz) with the next block. A sample that cannot be read (a damaged
    // or missing file) stops where it is and is never read again; the rest
    // plays on, and the failure waits for Update to log it.
    void Mix(void* buffer, size_t bytes, int format);

    // Game thread, once per frame: logs the samples that failed since,
    // deletes what the mixing thread let go of and raises again a failure
    // of the device's thread.
    void Update();

    // While the game's window has no focus the device plays silence; the
    // mixer keeps advancing.
    void Set_Output_Silenced(bool silenced) { mSilenced.store(silenced, std::memory_order_relaxed); }
    bool Is_Output_Silenced() const { return mSilenced.load(std::memory_order_relaxed); }

    // The device playing the blocks (null with DEVICE_NONE).
    AudioDevice* Get_Device() const { return mDevice.get(); }
    int Get_Requested_Device_Kind() const { return mRequestedKind; }

private:
    friend class AudioControls;
    friend class DynamicHandle;
    friend class Line;
    friend class Sample;

    struct Job
    {
        DynamicHandle* handle;
        float left_gain;
        float right_gain;
        float frequency;
    };

    // All of these run with mLock held.
    void Reference_Sample(Sample& sample);
    void Unreference_Sample(Sample& sample);
    void Collect(Line& line, float volume, float frequency, float panning);
    void Retire_Line(Line& line);
    void Retire_Handle(DynamicHandle& handle);
    void Drop_Voice(DynamicHandle& handle);
    void Finish_Block(float seconds);

    void Release_Sample(Sample& sample);
    // Mixing thread, without the lock: plays the voice, stopping it when
    // its sample fails.
    void Play_Voice(const Job& job, int32_t* block, int frames);
    void Mix_Voice(const Job& job, int32_t* block, int frames);
    // Mixing thread: ends the voice whose reader threw `message`, marks its
    // sample failed and keeps the log line for the game thread.
    void Stop_Failed_Voice(DynamicHandle& handle, const char* message);
    void Log_Failures();

    mutable std::mutex mLock;
    std::unique_ptr<Line> mMaster;
    std::vector<std::unique_ptr<Sample>> mSamples;
    // Let go of by the mixing thread, deleted by the game thread.
    std::vector<std::unique_ptr<Line>> mDeadLines;
    std::vector<std::unique_ptr<DynamicHandle>> mDeadHandles;
    std::vector<std::unique_ptr<Sample>> mDeadSamples;
    // Log lines of failed samples, written by the game thread: file output
    // has no place on the mixing thread.
    std::vector<std::string> mFailures;

    // The mixing thread's own.
    std::vector<Job> mJobs;
    std::vector<AudioControls*> mStepped;
    std::vector<DynamicHandle*> mReached;

    int mRequestedKind;
    std::atomic<bool> mSilenced{false};
    std::unique_ptr<AudioDevice> mDevice;
};
