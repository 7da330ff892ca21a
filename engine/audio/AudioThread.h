#pragma once

#include <atomic>
#include <functional>
#include <thread>

// An output device's worker thread. The worker runs until asked to stop;
// Start returns once it runs, Stop once it has finished.
class AudioThread
{
public:
    AudioThread() = default;
    ~AudioThread() { Stop(); }
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Logs the processors at hand and starts `run` on the new thread.
    void Start(std::function<void()> run);
    // Asks the worker to stop and waits for it.
    void Stop();
    bool Is_Stop_Requested() const { return mStop.load(std::memory_order_acquire); }
    bool Is_Running() const { return mRunning.load(std::memory_order_acquire); }

private:
    std::thread mThread;
    std::atomic<bool> mStop{false};
    std::atomic<bool> mRunning{false};
};
