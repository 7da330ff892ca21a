/*
 * Counts processors for sizing work and names threads, using POSIX and Linux calls.
 */
#include "engine/platform/os/Threads.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace Platform {

int Count_System_Cores()
{
    const long count = sysconf(_SC_NPROCESSORS_CONF);
    return count > 0 ? static_cast<int>(count) : 1;
}

int Count_Process_Cores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the affinity cannot be read, the whole machine's count stands in.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return Count_System_Cores();
    return CPU_COUNT(&set);
}

void Name_Current_Thread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
}

} // namespace Platform
