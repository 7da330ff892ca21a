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

// Each round either finds the lock held, takes it on the file at the path,
// or loses a race with a holder removing that file; a few are plenty.
constexpr int kAttempts = 8;

} // namespace

SingleInstanceLock::SingleInstanceLock(const std::string& name)
    : mPath(Platform::Get_Lock_Directory() + Lock_File_Name(name))
{
    // Races lost that often are no reason to keep the player from playing.
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (Try_Lock())
            return;
}

bool SingleInstanceLock::Try_Lock()
{
    if (mFile >= 0)
        close(mFile);
    mFile = open(mPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A lock file that cannot be opened must not stop the player from playing.
    if (mFile < 0) {
        mFirstInstance = true;
        return true;
    }
    mFirstInstance = flock(mFile, LOCK_EX | LOCK_NB) == 0;
    // The holder removes the file at its exit while it still holds the lock.
    // A copy that opened the file just before and locks it just after holds
    // a file nobody else can find any more, and a third copy would make a
    // new one and run as well: the lock counts only on the file at the path.
    return !mFirstInstance || Holds_The_File_At_Path();
}

bool SingleInstanceLock::Holds_The_File_At_Path() const
{
    struct stat held{}, at_path{};
    return fstat(mFile, &held) == 0 && stat(mPath.c_str(), &at_path) == 0 && held.st_dev == at_path.st_dev &&
           held.st_ino == at_path.st_ino;
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (mFile < 0)
        return;
    // Removed while still locked, so that no other copy can take the lock on
    // this file and still think it is the one at the path.
    if (mFirstInstance && Holds_The_File_At_Path())
        unlink(mPath.c_str());
    close(mFile);
}
