/*
 * Claims a file name in one step with O_EXCL, closing the new empty file at once so that only its
 * name remains.
 */
#include "engine/platform/os/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

bool Claim_New_File(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return true;
}

} // namespace Platform
