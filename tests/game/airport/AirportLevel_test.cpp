// A level from its launch to its end: arrivals, the level clock at the
// player's pace, overtime and the states after it.

#include "LevelFixture.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stage index 0 never opens the shop, index 1 opens from level 2 on, and index 2 already at level
// 1.
TEST(AirportShop, OpensFromTheSecondLevelOfTheFirstStageOn)
{
    EXPECT_FALSE(Airport::Opens_Shop(0, 1));
    EXPECT_FALSE(Airport::Opens_Shop(0, 5));
    EXPECT_FALSE(Airport::Opens_Shop(1, 1));
    EXPECT_TRUE(Airport::Opens_Shop(1, 2));
    EXPECT_TRUE(Airport::Opens_Shop(2, 1));
}

TEST_F(AirportLevel, ALaunchedLevelPlaysOnceItsIntroIsOver)
{
    // Due one second after the level starts.
    Arrival(1.0f);
    // Launch alone leaves the level in its intro and already counts it as played; one Update moves
    // it to Playing.
    Launch(60.0f);
    EXPECT_EQ(airport.Get_State(), Airport::Level_Intro);
    EXPECT_EQ(airport.Get_Level_Stats().mHasPlayed, 1);
    airport.Update(Frame);
    EXPECT_EQ(airport.Get_State(), Airport::Playing);
    EXPECT_EQ(airport.Get_Airplanes().size(), 0u) << "due after one second";
    // Run_Until gives the seconds it ran, so the first airplane appears no sooner than about one
    // second in.
    EXPECT_GE(Run_Until([&] { return !airport.Get_Airplanes().empty(); }, 2.0f), 0.9f);
}

TEST_F(AirportLevel, TwoArrivalsFromOneSideComeInOneAfterTheOther)
{
    Arrival(0.0f);
    Arrival(0.0f);
    Launch(60.0f);
    ASSERT_GE(Run_Until([&] { return !airport.Get_Airplanes().empty(); }, 1.0f), 0.0f);
    airport.Update(Frame);
    // One frame after the first appears, only it is on the field.
    EXPECT_EQ(airport.Get_Airplanes().size(), 1u) << "the second waits while the first comes in";
    Airplane* first = airport.Get_Airplanes().front();
    ASSERT_GT(Run_Until([&] { return airport.Get_Airplanes().size() == 2; }, 30.0f), 0.0f);
    const Vector2f at = first->Get_Position();
    // By the time the second comes in, the first is at x 300 or beyond.
    EXPECT_GE(at.x, 300.0f) << "the first has flown clear of the entry";
}

// The clock runs at the player's dynamic difficulty: at 1.1 a 120 s level is
// over after about 109 s of play. With nothing on the field the level then
// ends once the bar countdown (halved in play) has run out.
TEST_F(AirportLevel, AFastPlayersClockRunsOutSoonerAndTheEmptyFieldEndsTheLevel)
{
    user->Set_DynamicDifficulty(1.1f);
    Launch(120.0f);
    airport.Update(Frame);
    // 120 / 1.1 ≈ 109.1 s of play until mTimeOver.
    const float over = Run_Until([&] { return airport.Get_Clock().mTimeOver; }, 130.0f);
    EXPECT_NEAR(over, 120.0f / 1.1f, 0.1f);
    EXPECT_EQ(airport.Get_State(), Airport::Playing);
    // With no airplanes, the state leaves Playing about 1.5 s later.
    const float ended = Run_Until([&] { return airport.Get_State() != Airport::Playing; }, 5.0f);
    EXPECT_NEAR(ended, 1.5f, 0.1f);
    Run_Until([&] { return airport.Get_State() == Airport::Level_Over; }, 1.0f);
    EXPECT_EQ(airport.Get_State(), Airport::Level_Over);
    // 0.825 is 1.1 × 0.75: ending with no bar reached lowers the difficulty to three quarters.
    EXPECT_NEAR(user->Get_DynamicDifficulty(), 0.825f, 1e-4f) << "no bar reached";
}

TEST_F(AirportLevel, OvertimeLastsWhileAnAirplaneFliesOrStillHasPatience)
{
    Arrival(0.0f);
    Launch(6.0f);
    // A 6 s level, so overtime starts while its one airplane is still in the air.
    ASSERT_GE(Run_Until([&] { return airport.Get_Clock().mTimeOver; }, 10.0f), 0.0f);
    ASSERT_EQ(airport.Get_Airplanes().size(), 1u);
    Airplane& airplane = *airport.Get_Airplanes().front();
    Run_Until([] { return false; }, 3.0f);
    EXPECT_EQ(airport.Get_State(), Airport::Playing) << "still in the air";

    ASSERT_TRUE(airplane.Add_Order(*airport.Get_Runways().front()));
    // Waits until it has landed, being neither in the air nor landing.
    ASSERT_GE(Run_Until([&] { return airplane.Get_State() != Airplane::In_Air &&
                                     airplane.Get_State() != Airplane::Landing; },
                        60.0f),
              0.0f);
    Run_Until([] { return false; }, 3.0f);
    EXPECT_EQ(airport.Get_State(), Airport::Playing) << "landed but still patient";

    // Zero energy ends its patience, and the level is over within a second.
    airplane.Set_Raw_Energy(0.0f);
    EXPECT_GE(Run_Until([&] { return airport.Get_State() == Airport::Level_Over; }, 1.0f), 0.0f);
}

TEST_F(AirportLevel, LeavingAFrozenLevelClearsEverything)
{
    Arrival(0.0f);
    Launch(60.0f);
    Run_Until([&] { return !airport.Get_Airplanes().empty(); }, 1.0f);
    // Frozen twice, then left without unfreezing.
    airport.Freeze();
    airport.Freeze();
    airport.Update(Frame);
    EXPECT_TRUE(airport.Is_Frozen());
    airport.Leave_Level();
    // Leaving clears the level state, every freeze, the airplanes, the places and the schedule.
    EXPECT_EQ(airport.Get_State(), Airport::No_Level);
    EXPECT_FALSE(airport.Is_Frozen());
    EXPECT_TRUE(airport.Get_Airplanes().empty());
    EXPECT_TRUE(airport.Get_Places().empty());
    EXPECT_TRUE(airport.Get_Schedule().Get_List().empty());
}

TEST_F(AirportLevel, AFrozenLevelStandsStillUntilEveryFreezeIsUndone)
{
    Launch(60.0f);
    airport.Update(Frame);
    airport.Freeze();
    airport.Freeze();
    Run_Until([] { return false; }, 1.0f);
    // Clock reading while both freezes hold; one Unfreeze must not let it move.
    const float elapsed = airport.Get_Clock().mElapsed;
    airport.Unfreeze();
    Run_Until([] { return false; }, 1.0f);
    EXPECT_FLOAT_EQ(airport.Get_Clock().mElapsed, elapsed) << "one freeze is still on";
    airport.Unfreeze();
    Run_Until([] { return false; }, 1.0f);
    EXPECT_GT(airport.Get_Clock().mElapsed, elapsed + 0.5f);
}

} // namespace
