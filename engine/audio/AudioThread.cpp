#include "engine/audio/AudioThread.h"
#include "engine/core/Log.h"
#include "engine/platform/os/Threads.h"

void AudioThread::Start(std::function<void()> run)
{
    Stop();
    // The process is not pinned to one processor: the scheduler places the
    // worker and the game thread better than a fixed mask would.
    Log& log = Log::Get();
    log.Printf("Number of cores availables for this system = %d\n", Platform::Count_System_Cores());
    log.Printf("Number of cores availables for this process = %d\n", Platform::Count_Process_Cores());
    mStop.store(false, std::memory_order_release);
    mRunning.store(true, std::memory_order_release);
    mThread = std::thread([this, run = std::move(run)] {
        Platform::Name_Current_Thread("audio");
        run();
        mRunning.store(false, std::memory_order_release);
    });
}

void AudioThread::Stop()
{
    if (!mThread.joinable())
        return;
    mStop.store(true, std::memory_order_release);
    mThread.join();
}
