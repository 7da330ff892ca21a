/*
 * Forces written data and folder entries onto the disk, for writes that must survive a crash.
 */
#include "engine/platform/os/Os.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

bool Sync_File(std::FILE* file)
{
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool Sync_Folder(const std::string& folder)
{
    // An empty folder means the current one.
    int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

} // namespace Platform
