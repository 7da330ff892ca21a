/*
 * Runs the mixer behind its interface: samples live in one owning list and are counted by the
 * queue entries and voices that read them, and a released sample nobody reads moves to a dead
 * list. Each Mix call walks the line tree under the lock (Collect), taking in the lines and
 * handles the game added, unhooking released ones and turning every playing handle into a Job with
 * its final gains and speed. Those jobs are resampled and summed without the lock, and
 * Finish_Block, locked again, steps ramps and writes positions back to the handles. Update then
 * deletes, on the game thread, whatever the mixing thread unhooked.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Line.h"
#include "engine/audio/MemorySample.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/StreamSample.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// A NaN passes through unchanged, since both comparisons are false.
float Clamp(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}

} // namespace

// The device is made in the body, after every member is built, so a device that mixes while
// starting finds the master line and lists ready.
Mixer::Mixer(int device_kind, const AudioOutputs& outputs) : mMaster(new Line(*this)), mRequestedKind(device_kind)
{
    if (device_kind != DEVICE_NONE)
        mDevice = Create_Audio_Device(*this, device_kind, outputs);
}

Mixer::~Mixer()
{
    // The device goes first, so its thread is not mixing while the tree and samples below are torn
    // down.
    if (mDevice) {
        mDevice->Destroy();
        mDevice.reset();
    }
    // The mixing thread is gone: readers go with their handles, then the
    // samples they read.
    mMaster.reset();
    mDeadLines.clear();
    mDeadHandles.clear();
    mDeadSamples.clear();
    mSamples.clear();
    // Failures of the last blocks, which no Update saw.
    Log_Failures();
}

// A sample whose constructor throws is never added to the list.
Sample& Mixer::Create_Sample(const std::string& path, bool streamed, int directory, const std::string& name)
{
    if (streamed)
        return Add_Sample(std::make_unique<StreamSample>(*this, path, directory, name));
    return Add_Sample(std::make_unique<MemorySample>(*this, path, directory, name));
}

Sample& Mixer::Add_Sample(std::unique_ptr<Sample> sample)
{
    // The reference is taken before the move, which leaves `sample` empty.
    Sample& result = *sample;
    std::lock_guard lock(mLock);
    mSamples.push_back(std::move(sample));
    return result;
}

size_t Mixer::Get_Sample_Count() const
{
    std::lock_guard lock(mLock);
    return mSamples.size();
}

void Mixer::Reference_Sample(Sample& sample)
{
    // Counts queue entries plus the voice playing it; callers hold mLock.
    ++sample.mReaderCount;
}

// The sample leaves mSamples only when its last reader goes and the game has already released it;
// an unreleased sample stays listed at zero. Example: a released sample with one queued entry and
// a playing voice goes from 2 to 1 (kept), then from 1 to 0 (moved). It is moved to mDeadSamples,
// not deleted, because this can run on the mixing thread.
void Mixer::Unreference_Sample(Sample& sample)
{
    if (--sample.mReaderCount > 0 || !sample.mReleased)
        return;
    auto found = std::find_if(mSamples.begin(), mSamples.end(), [&](const auto& s) { return s.get() == &sample; });
    if (found != mSamples.end()) {
        mDeadSamples.push_back(std::move(*found));
        mSamples.erase(found);
    }
}

// Game thread. The sample is always marked released; while readers remain it stays listed, and the
// last Unreference_Sample moves it out later.
void Mixer::Release_Sample(Sample& sample)
{
    // Declared outside the locked block, so the sample is deleted at the end of the function,
    // after the lock is let go.
    std::unique_ptr<Sample> doomed;
    {
        std::lock_guard lock(mLock);
        sample.mReleased = true;
        if (sample.mReaderCount > 0)
            return;
        auto found =
            std::find_if(mSamples.begin(), mSamples.end(), [&](const auto& s) { return s.get() == &sample; });
        // A sample already moved out, or not in this mixer's list, is left alone.
        if (found == mSamples.end())
            return;
        doomed = std::move(*found);
        mSamples.erase(found);
    }
}

void Mixer::Update()
{
    Log_Failures();
    std::vector<std::unique_ptr<Line>> lines;
    std::vector<std::unique_ptr<DynamicHandle>> handles;
    std::vector<std::unique_ptr<Sample>> samples;
    {
        // The swaps leave the dead lists empty for the mixing thread's next block.
        std::lock_guard lock(mLock);
        lines.swap(mDeadLines);
        handles.swap(mDeadHandles);
        samples.swap(mDeadSamples);
    }
    // Deleted here, on the game thread, without the lock: handles before the
    // samples they may have pointed at.
    lines.clear();
    handles.clear();
    samples.clear();
    if (mDevice)
        mDevice->Check();
}

void Mixer::Log_Failures()
{
    std::vector<std::string> failures;
    {
        // Swapped out under the lock and printed after it, so logging never holds the lock the
        // mixing thread needs.
        std::lock_guard lock(mLock);
        failures.swap(mFailures);
    }
    for (const std::string& failure : failures)
        Log::Get().Print(failure);
}

// Runs under mLock. The reader goes before the reference is given back, and position and fraction
// reset, so the next sample the voice takes starts at frame 0 with no leftover phase.
void Mixer::Drop_Voice(DynamicHandle& handle)
{
    DynamicHandle::Voice& voice = handle.mVoice;
    voice.reader.reset();
    if (voice.sample)
        Unreference_Sample(*voice.sample);
    voice.sample = nullptr;
    voice.position = 0;
    voice.fraction = 0;
}

void Mixer::Retire_Handle(DynamicHandle& handle)
{
    Drop_Voice(handle);
    // Each queued entry holds its own reference, given back here as well as the voice's.
    for (const DynamicHandle::Entry& entry : handle.mQueue)
        Unreference_Sample(*entry.sample);
    handle.mQueue.clear();
}

void Mixer::Retire_Line(Line& line)
{
    // Pending handles and lines are reached too, so a line released before the mixer took in its
    // children still lets their samples go; the children stay in the released line's lists and are
    // deleted with it.
    for (auto* handles : {&line.mHandles, &line.mPendingHandles})
        for (auto& handle : *handles)
            Retire_Handle(*handle);
    for (auto* lines : {&line.mLines, &line.mPendingLines})
        for (auto& child : *lines)
            Retire_Line(*child);
}

void Mixer::Collect(Line& line, float volume, float frequency, float panning)
{
    // Lines and handles the game thread added since the last block join the live lists here, under
    // the lock.
    for (auto& pending : line.mPendingLines)
        line.mLines.push_back(std::move(pending));
    line.mPendingLines.clear();
    for (auto& pending : line.mPendingHandles)
        line.mHandles.push_back(std::move(pending));
    line.mPendingHandles.clear();

    // Releases are handled before the pause check, so anything released below a paused line is
    // still unhooked.
    for (auto it = line.mLines.begin(); it != line.mLines.end();) {
        if ((*it)->mReleased) {
            Retire_Line(**it);
            mDeadLines.push_back(std::move(*it));
            it = line.mLines.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = line.mHandles.begin(); it != line.mHandles.end();) {
        if ((*it)->mRelease) {
            Retire_Handle(**it);
            mDeadHandles.push_back(std::move(*it));
            it = line.mHandles.erase(it);
        } else {
            ++it;
        }
    }

    // A paused line holds everything below it where it is.
    if (line.mState == AudioControls::PAUSED)
        return;
    // Volume and speed multiply down the tree and panning adds: a line at 0.5 under a parent at
    // 0.5 passes 0.25. A muted line passes 0, but its children are still visited, so their ramps
    // and positions go on.
    const float v = line.mMuted ? 0.0f : line.mVolume.value * volume;
    const float f = line.mFrequency.value * frequency;
    const float p = line.mPanning.value + panning;

    for (auto& child : line.mLines) {
        Collect(*child, v, f, p);
        mStepped.push_back(child.get());
    }
    for (auto& handle : line.mHandles) {
        DynamicHandle::Voice& voice = handle->mVoice;
        // Cleared since the voice took its sample: that sample ends.
        if (voice.sample && voice.generation != handle->mGeneration)
            Drop_Voice(*handle);
        // Pushed even when paused or stopped, so its ramps step and Finish_Block still publishes
        // its position and auto-release.
        mStepped.push_back(handle.get());
        mReached.push_back(handle.get());
        const int state = handle->mState;
        if (state == AudioControls::PAUSED || state == AudioControls::STOPPED)
            continue;
        // Clamped after combining with the tree, so the lines cannot push a handle past full
        // volume; speed stays between half and double.
        const float hv = Clamp(handle->mVolume.value * v, 0, 1);
        const float hf = Clamp(handle->mFrequency.value * f, 0.5f, 2);
        const float hp = Clamp(handle->mPanning.value + p, -1, 1);
        // Volume maps to amplitude on a power-of-ten curve: hv 0 gives 0, hv 1 gives 1, hv 0.5
        // gives (3.16 - 1) / 9, about 0.24.
        const float amplitude = (std::pow(10.0f, hv) - 1) / 9;
        // Constant-power panning: hp 0 gives each side sqrt(0.5), about 0.707; hp -1 gives left 1
        // and right 0.
        mJobs.push_back({handle.get(), amplitude * std::sqrt(0.5f - hp / 2), amplitude * std::sqrt(0.5f + hp / 2), hf});
        // Copied every block, so a change of looping reaches the sample already playing.
        voice.looping = handle->mLooping;
        // -1 means no jump; the request moves to the voice and is cleared on the handle, so it is
        // applied once.
        if (handle->mPendingPosition >= 0) {
            voice.pending_position = handle->mPendingPosition;
            handle->mPendingPosition = -1;
        }
    }
}

void Mixer::Mix(void* buffer, size_t bytes, int format)
{
    if (format != Audio::SIGNED_32_STEREO)
        throw Nimbo::Exception("Code not implemented: Audio::Format::Mix -> dst format not supported");
    // Silence first, because each voice adds into the block.
    Audio::Format::Fill_Silence(buffer, bytes, format);
    // Eight bytes per frame: two 32-bit channels.
    const int frames = static_cast<int>(bytes / 8);

    mJobs.clear();
    mStepped.clear();
    mReached.clear();
    {
        std::lock_guard lock(mLock);
        Collect(*mMaster, 1, 1, 0);
        mStepped.push_back(mMaster.get());
    }
    // Job handles stay valid without the lock: only Collect, on this thread, unhooks handles, and
    // it did so before building the jobs.
    for (const Job& job : mJobs)
        Play_Voice(job, static_cast<int32_t*>(buffer), frames);
    std::lock_guard lock(mLock);
    // A 1024-frame block steps ramps by 1024 / 44100, about 0.0232 s.
    Finish_Block(static_cast<float>(frames) / kRate);
}

void Mixer::Finish_Block(float seconds)
{
    for (AudioControls* controls : mStepped)
        controls->Step_Ramps(seconds);
    for (DynamicHandle* handle : mReached) {
        DynamicHandle::Voice& voice = handle->mVoice;
        // A handle reports a current sample only while its voice has a reader; the position is the
        // count of input frames, cut to 32 bits.
        handle->mCurrentSample = voice.reader ? voice.sample : nullptr;
        handle->mPosition = static_cast<uint32_t>(voice.position);
        // A jump that found nothing to play waits for the next sample.
        if (voice.pending_position >= 0) {
            if (handle->mPendingPosition < 0)
                handle->mPendingPosition = voice.pending_position;
            voice.pending_position = -1;
        }
        // A stopped auto-release handle is flagged here and unhooked by the next Collect.
        if (handle->mAutoRelease && handle->mState == AudioControls::STOPPED)
            handle->mRelease = true;
    }
}

void Mixer::Play_Voice(const Job& job, int32_t* block, int frames)
{
    // A reader's exception must not leave the mixing thread: that would end
    // the device and every sound with it, and the game behind it.
    try {
        Mix_Voice(job, block, frames);
    } catch (const std::exception& failure) {
        Stop_Failed_Voice(*job.handle, failure.what());
    }
}

void Mixer::Stop_Failed_Voice(DynamicHandle& handle, const char* message)
{
    std::lock_guard lock(mLock);
    Sample* sample = handle.mVoice.sample;
    // mFailed makes each sample log once, however many voices were playing it.
    if (sample && !sample->mFailed) {
        sample->mFailed = true;
        mFailures.push_back("Mixer -> " + sample->Get_Name() + " stopped, it cannot be read: " + message + "\n");
    }
    Drop_Voice(handle);
}

void Mixer::Mix_Voice(const Job& job, int32_t* block, int frames)
{
    DynamicHandle& handle = *job.handle;
    DynamicHandle::Voice& voice = handle.mVoice;
    // A silent voice is still read and advanced, only not summed, so its position keeps time.
    const bool audible = job.left_gain > 0 || job.right_gain > 0;
    int done = 0;
    int idle_loops = 0;
    while (done < frames) {
        if (voice.reader && voice.reader->Is_End()) {
            // A looping sample that gives nothing twice in a row is empty:
            // it ends rather than spinning.
            if (voice.looping && idle_loops < 2) {
                voice.reader->Seek(0);
                voice.position = 0;
                voice.fraction = 0;
                ++idle_loops;
            } else {
                std::lock_guard lock(mLock);
                Drop_Voice(handle);
            }
        }
        if (!voice.reader) {
            {
                std::lock_guard lock(mLock);
                if (handle.mQueue.empty()) {
                    // An empty queue stops the handle and leaves the rest of the block silent for
                    // it.
                    handle.mState = AudioControls::STOPPED;
                    break;
                }
                // Copied before the pop, which destroys the front entry.
                const DynamicHandle::Entry entry = handle.mQueue.front();
                handle.mQueue.pop_front();
                // The entry's reference passes to the voice.
                voice.sample = entry.sample;
                voice.looping = entry.looping;
                // Collect compares this with the handle's generation to find a Clear made since
                // the voice started.
                voice.generation = handle.mGeneration;
                // Written back to the handle, since Collect copies the handle's looping into the
                // voice every block.
                handle.mLooping = entry.looping;
                // A sample that failed once is passed over, unread.
                if (voice.sample->mFailed) {
                    Drop_Voice(handle);
                    continue;
                }
            }
            // Created outside the lock, which is held only for the queue pop.
            voice.reader = voice.sample->Create_Reader();
            voice.fraction = 0;
            voice.position = 0;
            idle_loops = 0;
            // A jump requested before the voice started applies from its first frame.
            if (voice.pending_position >= 0) {
                voice.reader->Seek(voice.pending_position);
                voice.position = voice.pending_position;
                voice.pending_position = -1;
            }
        }

        const Sample& sample = *voice.sample;
        const int format = sample.Get_Format();
        const size_t frame_size = static_cast<size_t>(Audio::Format::Frame_Size(format));
        // A 16.16 fixed-point count of input frames per output frame: a 22050 Hz sample at speed 1
        // gives 0.5 * 65536 = 32768.
        uint32_t step = static_cast<uint32_t>(
            std::lround(static_cast<double>(job.frequency) * sample.Get_Rate() / kRate * 65536.0));
        if (step == 0)
            step = 1;
        const int wanted = frames - done;
        // Input frames needed for the rest of the block: step 32768, 1024 frames wanted and
        // fraction 0 ask for 512.
        uint64_t input = (static_cast<uint64_t>(step) * wanted + voice.fraction) >> 16;
        // At least one frame, or a tiny step would read nothing and end the block.
        if (input == 0)
            input = 1;
        const SampleReader::Chunk chunk = voice.reader->Read(input * frame_size);
        const uint64_t got = chunk.bytes / frame_size;
        // No frames while the reader is not at its end means nothing is ready now, and the rest of
        // the block stays silent for this voice; at the end, the loop top loops or drops the
        // voice.
        if (got == 0) {
            if (!voice.reader->Is_End())
                break; // nothing more can be had in this block
            continue;
        }
        idle_loops = 0;
        const uint64_t span = got << 16;
        // Output frames the chunk covers, rounded up: 512 frames at step 32768 with fraction 0
        // give (512 << 16) / 32768 = 1024. A fraction that already reaches past the chunk yields
        // nothing and only shrinks by the span.
        uint64_t produced = span > voice.fraction ? (span - voice.fraction + step - 1) / step : 0;
        produced = std::min<uint64_t>(produced, static_cast<uint64_t>(wanted));
        if (produced > 0 && audible)
            Audio::Format::Mix(Audio::SIGNED_32_STEREO, block + 2 * done, format,
                               static_cast<const int16_t*>(chunk.data), static_cast<int>(produced), job.left_gain,
                               job.right_gain, step, voice.fraction);
        // Position counts the input frames taken from the reader.
        voice.position += static_cast<int64_t>(got);
        // The fraction carries the input position past this chunk into the next read; faster than
        // 1:1 it can exceed a whole frame, frames still to skip.
        const int64_t fraction = static_cast<int64_t>(voice.fraction + produced * step) - static_cast<int64_t>(span);
        voice.fraction = fraction < 0 ? 0 : static_cast<uint32_t>(fraction);
        done += static_cast<int>(produced);
    }
    // A jump for a voice already playing applies after this block's frames; if the block stopped
    // short, Finish_Block hands the jump back to the handle instead.
    if (done == frames && voice.pending_position >= 0 && voice.reader) {
        voice.reader->Seek(voice.pending_position);
        voice.position = voice.pending_position;
        voice.pending_position = -1;
        voice.fraction = 0;
    }
}
