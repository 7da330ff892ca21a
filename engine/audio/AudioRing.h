#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// Converted sound waiting for the system's audio callback: the device's
// worker mixes ahead into it, the callback takes from it and never waits.
class AudioRing
{
public:
    explicit AudioRing(size_t capacity) : mBuffer(capacity) {}

    size_t Get_Capacity() const { return mBuffer.size(); }
    size_t Get_Free() const;
    size_t Get_Filled() const;
    // Appends all of `bytes`, which must fit.
    void Push(const void* data, size_t bytes);
    // Takes up to `bytes`; returns how many were there.
    size_t Pop(void* data, size_t bytes);
    // Waits until `bytes` are free, `timeout` passes or Wake is called.
    // True when they are free.
    bool Wait_For_Free(size_t bytes, std::chrono::milliseconds timeout);
    void Wake();

private:
    mutable std::mutex mLock;
    std::condition_variable mFreed;
    std::vector<uint8_t> mBuffer;
    size_t mStart = 0;
    size_t mFilled = 0;
    bool mWoken = false;
};
