#pragma once

#include "engine/platform/os/DirectoryID.h"

#include <atomic>
#include <memory>
#include <string>

class Mixer;
class SampleReader;

// A sound the mixer can play: held in memory (short effects) or streamed
// from its file (music). Every sample belongs to the mixer that created it;
// the mixer deletes it once it was released and nothing plays or waits to
// play it any more.
class Sample
{
public:
    virtual ~Sample();
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    // A new reader at the start of the sound. Called by the mixing thread
    // when a queue entry starts; throws Nimbo::Exception when the file
    // cannot be opened or decoded. The mixer then stops the sample for good
    // and logs it once.
    virtual std::unique_ptr<SampleReader> Create_Reader() = 0;

    // The owner lets go of the sample: it is deleted now when nothing refers
    // to it, else when its last queue entry or reader is gone. The sample
    // must not be used by the caller afterwards.
    void Release();

    Mixer& Get_Mixer() const { return mMixer; }
    const std::string& Get_Path() const { return mPath; }
    // How the log names the sound: its resource id, else its path.
    const std::string& Get_Name() const { return mName; }
    int Get_DirectoryID() const { return mDirectory; }
    // Audio::FormatId (signed 16-bit mono or stereo) and frames per second.
    // A streamed sample knows them once its first reader opened the file.
    int Get_Format() const { return mFormat.load(std::memory_order_relaxed); }
    int Get_Rate() const { return mRate.load(std::memory_order_relaxed); }
    // Queue entries and live readers that refer to the sample.
    int Get_Reader_Count() const;
    bool Is_Released() const;

protected:
    Sample(Mixer& mixer, std::string path, int directory, std::string name = {});
    void Set_Format(int format, int rate);

private:
    friend class Mixer;

    Mixer& mMixer;
    std::string mPath;
    std::string mName;
    int mDirectory;
    std::atomic<int> mFormat{-1};
    std::atomic<int> mRate{0};
    // Guarded by the mixer's lock; only the mixer changes them.
    int mReaderCount = 0;
    bool mReleased = false;
    // Could not be read once: never read again.
    bool mFailed = false;
};

// Reads a sample's frames in order. Created, read, sought and destroyed on
// the mixing thread only. Every chunk is followed by at least one more
// readable frame (the neighbour for interpolation), which a later read
// returns again unless it was the last frame.
class SampleReader
{
public:
    struct Chunk
    {
        const void* data;
        size_t bytes; // whole frames
    };

    explicit SampleReader(Sample& sample) : mSample(sample) {}
    virtual ~SampleReader() = default;
    SampleReader(const SampleReader&) = delete;
    SampleReader& operator=(const SampleReader&) = delete;

    // Up to `bytes` bytes at the read position, which moves past them. The
    // pointer stays valid until the next Read or Seek. Both may throw
    // Nimbo::Exception when the sound turns out damaged.
    virtual Chunk Read(size_t bytes) = 0;
    virtual void Seek(int64_t frame) = 0;

    // Nothing more to read.
    bool Is_End() const { return mEnd; }
    Sample& Get_Sample() const { return mSample; }

protected:
    Sample& mSample;
    bool mEnd = false;
};
