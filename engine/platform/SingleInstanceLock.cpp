#include "engine/platform/SingleInstanceLock.h"
#include "engine/platform/Platform.h"

#include <cctype>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "Tarmacade 2: Farhops" -> "Tarmacade-2--Farhops.lock"
std::string Lock_File_Name(const std::string& name)
{
    std::string file;
    for (unsigned char c : name)
        file += std::isalnum(c) ? static_cast<char>(c) : '-';
    return file + ".lock";
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const std::string& name)
{
    std::string path = Platform::Get_Lock_Directory() + Lock_File_Name(name);
    mFile = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A lock file that cannot be opened must not stop the player from playing.
    if (mFile < 0)
        return;
    mFirstInstance = flock(mFile, LOCK_EX | LOCK_NB) == 0;
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (mFile >= 0)
        close(mFile);
}
