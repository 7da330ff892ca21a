#pragma once

#include <memory>

// The desktop's screen-saver switch; the game flips the machine's, tests a fake.
class ScreenSaverSwitch
{
public:
    virtual ~ScreenSaverSwitch() = default;
    virtual bool Is_Enabled() = 0;
    virtual void Set_Enabled(bool enabled) = 0;
};

// The desktop's own switch. Its owner keeps it for as long as anything may
// still restore the saver (S_System does so in its destructor, at exit).
std::unique_ptr<ScreenSaverSwitch> Make_System_Screen_Saver_Switch();

// Keeps the screen saver off while anything asks for it. Requests nest: the
// saver comes back when the last one is restored. When the saver was not on
// in the first place, a request is not counted, so the game never switches
// on a saver the player had switched off.
class ScreenSaverSuppressor
{
public:
    explicit ScreenSaverSuppressor(ScreenSaverSwitch& saver) : mSaver(saver) {}

    void Disable();
    void Restore();
    // Undoes every outstanding request at once (at exit).
    void Restore_All();
    int Get_Count() const { return mCount; }

private:
    ScreenSaverSwitch& mSaver;
    int mCount = 0;
};
