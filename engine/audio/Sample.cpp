/*
 * Implements a sample's shared state: a name that falls back to the path, a format and rate stored
 * once known, and a reader count and released flag read under the mixer's lock, since only the
 * mixer changes them.
 */
#include "engine/audio/Sample.h"
#include "engine/audio/Mixer.h"

// mName may be built from mPath because mPath is declared first, so it already holds the moved
// path when `name` is empty.
Sample::Sample(Mixer& mixer, std::string path, int directory, std::string name)
    : mMixer(mixer), mPath(std::move(path)), mName(name.empty() ? mPath : std::move(name)), mDirectory(directory)
{
}

Sample::~Sample() = default;

void Sample::Set_Format(int format, int rate)
{
    mFormat.store(format, std::memory_order_relaxed);
    mRate.store(rate, std::memory_order_relaxed);
}

void Sample::Release()
{
    mMixer.Release_Sample(*this);
}

int Sample::Get_Reader_Count() const
{
    std::lock_guard lock(mMixer.mLock);
    return mReaderCount;
}

bool Sample::Is_Released() const
{
    std::lock_guard lock(mMixer.mLock);
    return mReleased;
}
