/*
 * Counts nested screen-saver requests over a switch. The first counted request turns the saver
 * off, and it comes back on when the count returns to zero.
 */
#include "engine/core/ScreenSaver.h"
#include "engine/platform/os/Os.h"

namespace {

class SystemScreenSaverSwitch final : public ScreenSaverSwitch
{
public:
    bool Is_Enabled() override { return Platform::Is_Screen_Saver_Enabled(); }
    void Set_Enabled(bool enabled) override { Platform::Set_Screen_Saver_Enabled(enabled); }
};

} // namespace

std::unique_ptr<ScreenSaverSwitch> Make_System_Screen_Saver_Switch()
{
    return std::make_unique<SystemScreenSaverSwitch>();
}

void ScreenSaverSuppressor::Disable()
{
    if (mCount == 0) {
        // For example, with the saver already off, Disable leaves the count at 0, so a later
        // Restore does nothing.
        if (!mSaver.Is_Enabled())
            return;
        mSaver.Set_Enabled(false);
    }
    ++mCount;
}

void ScreenSaverSuppressor::Restore()
{
    if (mCount <= 0)
        return;
    if (mCount == 1)
        mSaver.Set_Enabled(true);
    --mCount;
}

void ScreenSaverSuppressor::Restore_All()
{
    if (mCount > 0) {
        mCount = 1;
        Restore();
    }
}
