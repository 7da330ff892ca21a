#pragma once

#include <string>

// Tells whether another copy of the game already runs for this user. The
// lock is an flock on a file in the user's runtime folder; the kernel drops
// it when the process ends, even after a crash.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const std::string& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    bool Is_First_Instance() const { return mFirstInstance; }

private:
    int mFile = -1;
    bool mFirstInstance = true;
};
