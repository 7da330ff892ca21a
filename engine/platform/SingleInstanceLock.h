#pragma once

#include <string>

// Tells whether another copy of the game already runs for this user. The
// lock is an flock on a file in the user's runtime folder; the kernel drops
// it when the process ends, even after a crash. The copy that holds it
// removes the file when it ends cleanly; one that crashed leaves it, and the
// next copy takes it over.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const std::string& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    bool Is_First_Instance() const { return mFirstInstance; }

private:
    // Opens the file and tries the lock; false when the file that was locked
    // is no longer the one at the path (its holder removed it meanwhile).
    bool Try_Lock();
    bool Holds_The_File_At_Path() const;

    std::string mPath;
    int mFile = -1;
    bool mFirstInstance = true;
};
