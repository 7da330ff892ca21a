/*
 * A byte ring between the device worker, which calls Push and Wait_For_Free, and the system
 * callback, which calls Pop. mStart and mFilled describe the filled region under one mutex, and
 * that region may wrap past the end of the buffer. Pop notifies the condition variable so a
 * waiting writer wakes as soon as room appears, and Wake lets a stop interrupt that wait.
 */
#include "engine/audio/AudioRing.h"

#include <algorithm>
#include <cstring>

size_t AudioRing::Get_Free() const
{
    std::lock_guard lock(mLock);
    return mBuffer.size() - mFilled;
}

size_t AudioRing::Get_Filled() const
{
    std::lock_guard lock(mLock);
    return mFilled;
}

void AudioRing::Push(const void* data, size_t bytes)
{
    std::lock_guard lock(mLock);
    // A push larger than the free space is cut to fit instead of overwriting bytes not yet read.
    bytes = std::min(bytes, mBuffer.size() - mFilled);
    const uint8_t* in = static_cast<const uint8_t*>(data);
    // Writing starts just after the filled region, wrapping around. For example, with capacity 8,
    // start 6 and filled 1, end is 7, and a 3-byte push writes 1 byte at 7 and 2 bytes at 0.
    size_t end = (mStart + mFilled) % mBuffer.size();
    const size_t first = std::min(bytes, mBuffer.size() - end);
    std::memcpy(mBuffer.data() + end, in, first);
    // The second copy is empty when the write does not wrap.
    std::memcpy(mBuffer.data(), in + first, bytes - first);
    mFilled += bytes;
}

size_t AudioRing::Pop(void* data, size_t bytes)
{
    {
        std::lock_guard lock(mLock);
        bytes = std::min(bytes, mFilled);
        uint8_t* out = static_cast<uint8_t*>(data);
        const size_t first = std::min(bytes, mBuffer.size() - mStart);
        std::memcpy(out, mBuffer.data() + mStart, first);
        std::memcpy(out + first, mBuffer.data(), bytes - first);
        mStart = (mStart + bytes) % mBuffer.size();
        mFilled -= bytes;
    }
    // The notify comes after unlocking, so the woken writer does not block straight away on the
    // mutex.
    mFreed.notify_one();
    return bytes;
}

bool AudioRing::Wait_For_Free(size_t bytes, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mLock);
    mFreed.wait_for(lock, timeout, [&] { return mWoken || mBuffer.size() - mFilled >= bytes; });
    // One wait consumes the wake flag, so each Wake ends at most one wait.
    mWoken = false;
    return mBuffer.size() - mFilled >= bytes;
}

void AudioRing::Wake()
{
    {
        std::lock_guard lock(mLock);
        mWoken = true;
    }
    mFreed.notify_one();
}
