#pragma once

// Frames per second, refreshed about once a second from the frames shown and
// the time that went by.
class FrameStatistics
{
public:
    void Add_Time(double seconds) { mSeconds += seconds; }

    // One frame shown. Once a second or more has gone by, the rate is taken
    // and one second leaves the pile, so a long stall does not reset it.
    void Count_Frame()
    {
        ++mFrames;
        if (mSeconds >= 1.0) {
            mFPS = static_cast<float>(mFrames / mSeconds);
            mSeconds -= 1.0;
            mFrames = 0;
        }
    }

    float Get_FPS() const { return mFPS; }

private:
    int mFrames = 0;
    double mSeconds = 0;
    float mFPS = 0;
};
