/*
 * Tests the screen saver suppressor against a fake switch that counts each change. Nested Disable
 * calls turn the saver off once, and only the last matching Restore turns it back on. Restore_All
 * undoes every request at once. A saver that was already off is never touched.
 */
#include "engine/core/ScreenSaver.h"

#include <gtest/gtest.h>

namespace {

class FakeSaver : public ScreenSaverSwitch
{
public:
    bool Is_Enabled() override { return enabled; }
    void Set_Enabled(bool value) override
    {
        enabled = value;
        // Each call is counted, so the tests can prove that extra Restore calls switch nothing.
        ++switches;
    }
    bool enabled = true;
    int switches = 0;
};

} // namespace

TEST(ScreenSaverTest, NestedRequestsSwitchBackOnAtTheLastRestore)
{
    FakeSaver saver;
    ScreenSaverSuppressor suppressor(saver);
    suppressor.Disable();
    suppressor.Disable();
    EXPECT_FALSE(saver.enabled);
    suppressor.Restore();
    EXPECT_FALSE(saver.enabled);
    suppressor.Restore();
    EXPECT_TRUE(saver.enabled);
    int switches = saver.switches;
    // A Restore beyond the number of Disable calls must leave the saver on and make no further
    // switch.
    suppressor.Restore();
    EXPECT_TRUE(saver.enabled);
    EXPECT_EQ(saver.switches, switches);
}

TEST(ScreenSaverTest, ASaverThePlayerSwitchedOffIsLeftAlone)
{
    FakeSaver saver;
    saver.enabled = false;
    ScreenSaverSuppressor suppressor(saver);
    suppressor.Disable();
    // The saver was off before the request, so nothing is counted and the later Restore must not
    // switch it on.
    EXPECT_EQ(suppressor.Get_Count(), 0);
    suppressor.Restore();
    EXPECT_FALSE(saver.enabled);
    EXPECT_EQ(saver.switches, 0);
}

TEST(ScreenSaverTest, RestoreAllUndoesEveryRequest)
{
    FakeSaver saver;
    ScreenSaverSuppressor suppressor(saver);
    suppressor.Disable();
    suppressor.Disable();
    suppressor.Disable();
    suppressor.Restore_All();
    EXPECT_TRUE(saver.enabled);
    EXPECT_EQ(suppressor.Get_Count(), 0);
}
